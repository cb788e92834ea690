#pragma once
// Plays an AnimatorController on a humanoid rig: one layer of named states, triggers, transitions
// with cross-fades, animation events, state behaviours, bone lookup and IK targets.
//
// Contract:
// - Steps in OnFrame by game time times `speed` (times each state's own speed). A time scale of 0
//   or a speed of 0 freezes it.
// - Becoming active (and `SetController`) restarts at the default state with no triggers set; the
//   state is entered (behaviours, events at time 0) on the next step.
// - Each step: take the first transition whose condition holds ("Any" transitions first, then those
//   of the current state, in authored order; none while a transition runs), consuming its trigger;
//   advance the playing states and fire their events in time order; tell behaviours; finish a
//   cross-fade that is done; then clear the IK targets and call every AnimatorIKListener on the node.
// - `Play` switches at once and always restarts the state; `CrossFade` fades over seconds.
// - Normalised time counts passes: 1.0 is the end of the first pass. Events of a looping state fire
//   once per pass; those of a state that does not loop only in its first pass.
// - Events and behaviours may change the animator; the step in progress then ends there.
// - With a `model` (a content path, "models/Student0.glb", loaded once and shared), every late
//   frame poses its skeleton into Pose() as PoseEvaluator explains: each state plays the model's
//   clip of the same name, and the humanoid bones' nodes follow their joints (when the pose or a
//   bone is read, and every frame while something hangs on a bone).
// - A controller swapped in (`SetController`) that names a state the model has no clip for, or on an
//   animator mapping a bone the model has no joint for, logs one error line naming both.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorIKState.h"
#include "platform/anim/HumanBone.h"
#include "platform/anim/HumanBoneMap.h"
#include "platform/anim/MaterialTint.h"
#include "platform/anim/PoseEvaluator.h"
#include "platform/anim/PosedSkeleton.h"
#include "platform/scene/Component.h"

class Animator : public Component {
public:
    Ref<AnimatorController> controller;
    float speed = 1.0f;
    HumanBoneMap bones;
    std::string model;
    std::vector<MaterialTint> tints;  // colours over the model's materials; none: as authored

    // Triggers
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(std::string_view name) const;

    // States
    void Play(const std::string& stateName);
    void CrossFade(const std::string& stateName, float duration);
    bool HasState(std::string_view stateName) const;
    const std::string& CurrentStateName() const;
    // For per-frame readers: the playing state's index in the controller it was started from
    // (-1 when none), and that controller.
    int CurrentStateIndex() const { return StateOf(_current) ? _current.index : -1; }
    const AnimatorController* CurrentStateController() const { return _current.owner; }
    double NormalizedTime() const { return _current.normalizedTime; }
    bool IsInTransition() const { return _next.index >= 0; }
    const std::string& NextStateName() const;  // empty unless in a transition
    double NextNormalizedTime() const { return _next.normalizedTime; }
    // The next state's share of a cross-fade, rising from 0 to 1 over its duration; 0 when none runs.
    float TransitionWeight() const;

    // Playback
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    AnimatorController* Controller() const { return controller.Get(); }
    void SetController(AnimatorController* newController);

    // Rig
    SceneNode* GetBoneTransform(HumanBone bone) const;

    // IK targets, read back through IKState(); set them from OnAnimatorIK.
    void SetIKPosition(IKGoal goal, const Vector3& position);
    void SetIKPositionWeight(IKGoal goal, float weight);
    void SetIKRotation(IKGoal goal, const Quaternion& rotation);
    void SetIKRotationWeight(IKGoal goal, float weight);
    void SetIKHintPosition(IKHint hint, const Vector3& position);
    void SetIKHintPositionWeight(IKHint hint, float weight);
    void SetLookAtPosition(const Vector3& position);
    void SetLookAtWeight(float weight);
    const AnimatorIKState& IKState() const { return _ik; }

    // The skeleton as this frame left it; `model` is null on an animator without a character model.
    // Worked out when first read after a frame, so a frame nobody looks at costs little; the same
    // whenever it is read. Bones carrying something follow every frame.
    const PosedSkeleton& Pose() const;
    const CharacterModel* Model() const { return _model; }
    // The clip showing most in the pose (a state's, or the walk, run or talk of "Idle"); empty without one.
    const std::string& PlayingClip() const { return _poser.Clip(); }
    // Someone talking moves their mouth, and stands talking while in "Idle".
    void SetTalking(bool talking) { _talking = talking; }
    bool Talking() const { return _talking; }

    void OnEnabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

    static void Describe(TypeBuilder<Animator>& type);

private:
    struct Playing {
        const AnimatorController* owner = nullptr;
        int index = -1;
        double normalizedTime = 0;
        bool entered = false;       // behaviours were told of the entry
        bool fromInclusive = true;  // events exactly at the current time still fire (fresh start)
    };

    enum class Moment { Enter, Update, Exit };

    void Restart();
    Playing Fresh(int index) const;
    void SwitchTo(int index);
    void BeginTransition(int index, float duration);
    void TakeTransition();
    // Each returns false when a callback changed the playing states meanwhile.
    bool Advance(Playing& playing, float deltaSeconds);
    bool FireEvents(const Playing& playing, double from, double to, bool fromInclusive);
    bool Tell(const Playing& playing, Moment moment);
    bool Intact() const { return _serial == _stepSerial; }
    void RunIKPass();
    void CheckSwap();
    static const AnimatorState* StateOf(const Playing& playing);
    // Index into _triggers, -1 when not set; the text is compared only when the hash matches.
    int FindTrigger(uint64_t hash, std::string_view name) const;
    std::string Where() const;

    Playing _current;
    Playing _next;
    float _transitionElapsed = 0;
    float _transitionDuration = 0;
    struct Trigger {
        uint64_t hash;
        std::string name;
    };
    std::vector<Trigger> _triggers;
    unsigned _serial = 0;  // changes whenever the playing states change
    unsigned _stepSerial = 0;
    AnimatorIKState _ik;
    void RefreshPose() const;
    mutable PosedSkeleton _pose;
    mutable PoseEvaluator _poser;
    mutable bool _poseStale = false;
    const CharacterModel* _model = nullptr;
    std::string _modelLoaded;  // the path _model was loaded from
    bool _talking = false;
    std::vector<const AnimatorController*> _swapsChecked;
    mutable std::array<Ref<SceneNode>, HumanBoneCount> _boneCache;
};
