#pragma once
// The level-facing side of a playable character, beside the kit's third-person controller: the
// stop-movement switch (copied to the controller every frame), the glide onto a reference point,
// the object in hand (remembered by name in the game manager so it survives a swap or a scene
// change), hand/elbow/look-at IK with smoothly fading weights, and the hand pick boxes.
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorIKListener.h"
#include "platform/kit/ThirdPersonController.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "player/IKPoints.h"

class PlayerController : public Component, public AnimatorIKListener {
public:
    Ref<ThirdPersonController> tpsController;
    Ref<SceneNode> rightPickBox;
    Ref<SceneNode> leftPickBox;
    Ref<Animator> animator;
    IKPoints ikPoints;
    bool ikActive = false;
    float lookAtWeight = 0.0f;
    float rightHandWeight = 0.0f;
    float rightElbowWeight = 0.0f;
    float leftHandWeight = 0.0f;
    float leftElbowWeight = 0.0f;

    SceneNode* CurrentGenericAction() const { return _currentGenericAction.Get(); }
    void SetCurrentGenericAction(SceneNode* node) { _currentGenericAction = node; }

    void StopMovement(bool value) { _stopMovement = value; }
    bool IsMovementStopped() const { return _stopMovement; }
    void SetPositionToAnimate(SceneNode* referenceTransform);
    void PlayPickUpSound();
    void SetObjectInHand(SceneNode* handObject);
    SceneNode* GetObjectInHand() const { return _objectInHand.Get(); }
    void DisableObjectInHand(float delay);
    void SetPickBoxes(bool flag);
    void ShowExcitement();
    void AnimateViaIK(bool flag);
    void SetChild(SceneNode* child);
    void SetRightHandObject(SceneNode* ob) { ikPoints.rightHandObj = ob; }
    void SetLeftHandObject(SceneNode* ob) { ikPoints.leftHandObj = ob; }
    void SetLookAtObject(SceneNode* ob) { ikPoints.lookAtObject = ob; }
    void SetObjectNull(int objectNo);
    void CompleteAnimationViaIK(float wait);
    // Glides onto `seat` (its place and facing) in one second and sits ("Sit"), touching nothing;
    // stepping off the seat, or StandUp, stands the character up where and as it stood before.
    void SitDown(SceneNode* seat);
    void StandUp();
    bool IsSeated() const { return _seated; }

    void OnFrame() override;
    void OnDisabled() override;
    void OnAnimatorIK(int layer) override;

    static void Describe(TypeBuilder<PlayerController>& type);

private:
    Routine MoveTo(Ref<SceneNode> reference);
    Routine WaitForPickUpSound();
    Routine WaitToDisableObjectInHand(float delay);
    Routine WaitForIKAnimation(float wait);
    Routine SitOn(Ref<SceneNode> seat);
    Routine StepOff();
    void SetSolid(bool solid);  // the character controller on or off

    bool _stopMovement = false;
    Ref<SceneNode> _objectInHand;
    Ref<SceneNode> _currentGenericAction;
    float _fraction = 0.0f;
    bool _animateFlag = false;
    bool _seated = false;
    bool _settled = false;  // on the seat, sitting; moving away from _seatedAt stands up
    bool _gettingUp = false;  // stepping back off the seat, input locked
    bool _rightBoxWasOn = false, _leftBoxWasOn = false;
    Vector3 _seatedAt, _standFrom;
    Quaternion _standFacing;
};
