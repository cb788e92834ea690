#pragma once
// Works out an Animator's skeleton pose each frame from what it plays, for its PosedSkeleton.
//
// - Each state plays the model's clip of the same name, at the state's place in its pass; a
//   cross-fade blends the two states' clips by the transition's weight.
// - The "Idle" state (or no state at all) stands, walks, runs or talks by how the node moves over
//   the ground and whether it talks: the model's "Idle", "Walk", "Run" or "Talk" clip, eased in
//   and out. The walk and run follow the distance covered, so feet keep pace with the ground.
//   Something held on a hand bone's node lifts that arm by the "CarryOne" clip, on the spine bone's
//   node (a two-hand item) both arms by "CarryTwo", once it has hung there SettleSeconds (the time
//   a pick-up takes to settle in the hand); the legs go on standing or walking.
// - Two-bone IK pulls the hands to their goals (elbows toward their hints), then the neck and
//   head turn toward the look-at point, with the weights the IK pass set.
// - The face talks while talking, smiles and frowns with the states of those moods and blinks
//   every few seconds of game time, each character at its own moment.
// - The humanoid bones' nodes are put where their joints are, keeping the turn they were authored
//   with, so what hangs on a hand or the head follows the skeleton.
// A frame whose animator time does not move leaves the pose as it was.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/HumanBone.h"
#include "platform/anim/JointPose.h"
#include "platform/anim/ModelAttachment.h"
#include "platform/anim/PosedSkeleton.h"
#include "platform/anim/TwoBoneIK.h"
#include "platform/base/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/SceneNode.h"

class Animator;
class AnimationClip;

class PoseEvaluator {
public:
    static constexpr float WalkSpeed = 0.4f;      // m/s over the ground: slower stands
    static constexpr float RunSpeed = 3.5f;       // faster runs
    static constexpr float WalkStride = 1.4f;     // metres walked in one walk cycle
    static constexpr float RunStride = 3.0f;      // metres run in one run cycle
    static constexpr float EaseSeconds = 0.15f;   // blending into and out of a walk or talk
    static constexpr float MoodSeconds = 0.3f;    // a smile or frown coming and going
    static constexpr float BlinkEvery = 3.7f;     // seconds between blinks
    static constexpr float BlinkSeconds = 0.16f;  // a whole blink, closing and opening
    static constexpr float SettleSeconds = 1.0f;  // an item picked up comes into the hand before the arm lifts it

    // Forgets everything kept from earlier frames (a fresh start, a new model).
    void Reset(const CharacterModel* model);
    // Once a frame: follows the node over the ground, eases the walk, talk and face, and names the
    // clip showing most. `gameDelta`: this frame's game time; `delta`: the animator's (game time
    // times its speed); `time`: game time. False when the pose stands still (a time that does not move).
    bool Step(Animator& animator, float gameDelta, float delta, double time, bool talking, PosedSkeleton& out);
    // Works the skeleton out for the last Step: clips, blends, IK, matrices, attachments, tints and
    // the bones' nodes. The same whenever it runs between two Steps.
    void Refresh(Animator& animator, PosedSkeleton& out);
    // Whether something hangs on a bone's node that was not there as authored (a carried item), so
    // the bones must follow every frame, not only when someone reads the pose.
    bool Followed() const;
    // The clip that shows most; empty before the first Step or without one.
    const std::string& Clip() const { return _clip; }
    float GroundSpeed() const { return _groundSpeed; }

private:
    struct BoneLink {
        int joint = -1;
        bool bound = false;
        Quaternion authored;   // the node's turn in the animator's frame, as authored
        Quaternion jointRest;  // the joint's rest turn in model space
        Ref<SceneNode> node;
        size_t children = 0;  // as authored
    };

    void SampleClip(const AnimationClip* clip, double seconds, std::vector<JointPose>& pose) const;
    void SampleState(const std::string& state, double normalizedTime, bool loop, std::vector<JointPose>& pose) const;
    void SampleCycle(const char* name, double cycles, std::vector<JointPose>& pose) const;
    void TrackGround(const SceneNode& node, float gameDelta);
    void StandWalkOrTalk(const Animator& animator, std::vector<JointPose>& pose);
    void SolveIK(Animator& animator);
    enum class Carry { None, Left, Right, Both };
    bool Holds(HumanBone bone) const;  // something active hangs on the bone's node beyond what was authored
    void FindCarry();
    void HoldCarried();
    void FillFace(const Animator& animator, float delta, double time, bool talking, PosedSkeleton& out);
    void FillAttachments(Animator& animator, PosedSkeleton& out);
    void FillTints(const Animator& animator, PosedSkeleton& out) const;
    void MoveBones(Animator& animator, const PosedSkeleton& out);

    const CharacterModel* _model = nullptr;
    bool _posed = false;
    std::vector<JointPose> _pose, _scratch, _scratch2, _blend;
    std::string _clip, _clipAsked;
    double _time = 0.0;
    std::array<TwoBoneIK::Chain, 2> _chains{};  // left arm, right arm
    std::array<Quaternion, 2> _handRest{Quaternion::Identity(), Quaternion::Identity()};  // model space
    int _neck = -1, _head = -1;
    // ground motion
    bool _tracked = false;
    Vector3 _lastPosition;
    float _groundSpeed = 0.0f;
    double _distance = 0.0;  // metres covered over the ground
    float _moveWeight = 0.0f, _talkWeight = 0.0f;
    bool _running = false;
    Carry _carry = Carry::None;
    float _carryWeight = 0.0f;
    float _carryHeldFor = 0.0f;  // animator seconds something has hung on the hands
    std::string _carryShown;  // the carry clip last shown and how it was held, kept while it eases out
    Carry _carried = Carry::None;
    std::array<std::array<int, 4>, 2> _arms{};  // shoulder, upper arm, lower arm, hand; left then right
    // face
    std::array<float, FaceMorphCount> _face{};
    float _mouth = 0.0f;
    float _blinkOffset = 0.0f;
    std::array<BoneLink, HumanBoneCount> _links{};
    // attachments below the animator, found again when the scene's structure changes
    std::vector<Ref<ModelAttachment>> _attachments;
    uint64_t _attachmentsVersion = 0;
    bool _attachmentsFound = false;
};
