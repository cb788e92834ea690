/*
 * Drives what a level asks of the player character: gliding to a point, holding an object,
 * reaching by IK, and sitting. Public calls mostly set state or start a routine, and OnFrame then
 * fades the IK weights, watches a settled sitter and copies the movement lock to the controller.
 * OnAnimatorIK passes the weights and target points to the rig. Sitting runs SitDown, SitOn,
 * StandUp and StepOff in that order, sharing the _seated, _settled and _gettingUp flags. The body
 * is not solid from SitDown until StepOff ends, and OnDisabled cuts the sequence short.
 */
#include "player/PlayerController.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "player/vPickupItem.h"

namespace {
// Glide progress per second, so a glide takes one second.
constexpr float MoveSpeed = 1.0f;
constexpr int PlayerLayer = 8;
constexpr float SitFadeSeconds = 0.3f;
constexpr float StandUpDistance = 0.05f;  // metres off the seat
constexpr float StepOffSeconds = 0.4f;

// Closes a share of the remaining gap, so the change slows near the goal: from 0 to 1 with factor
// 0.02 it gives 0.02, then 0.0396. Capping the factor at 1 makes a very long frame land on the
// goal instead of passing it.
float Approach(float weight, float goal, float factor) { return weight + (goal - weight) * std::min(1.0f, factor); }
}  // namespace

void PlayerController::SetPositionToAnimate(SceneNode* referenceTransform) {
    if (referenceTransform) StartRoutine(MoveTo(Ref<SceneNode>(referenceTransform)));
}

void PlayerController::PlayPickUpSound() { StartRoutine(WaitForPickUpSound()); }

void PlayerController::SetObjectInHand(SceneNode* handObject) {
    GameManager* game = GameManager::Instance;
    if (handObject) {
        _objectInHand = handObject;
        vPickupItem* item = handObject->GetComponent<vPickupItem>();
        // The name is kept in the game manager, outside this character. An object without a
        // vPickupItem is still held but leaves the name empty.
        if (game) game->tempItemName = item ? item->itemName : std::string();
    } else {
        _objectInHand = nullptr;
        if (game) game->tempItemName.clear();
    }
}

void PlayerController::DisableObjectInHand(float delay) { StartRoutine(WaitToDisableObjectInHand(delay)); }

void PlayerController::SetPickBoxes(bool flag) {
    if (SceneNode* box = rightPickBox.Get()) box->SetActive(flag);
    if (SceneNode* box = leftPickBox.Get()) box->SetActive(flag);
}

void PlayerController::ShowExcitement() {
    if (Animator* rig = animator.Get()) rig->Play("Happy");
}

void PlayerController::AnimateViaIK(bool flag) {
    // Until the first call the weights keep their authored values. From then on OnFrame moves them
    // toward 1 or 0, by ikActive.
    _animateFlag = true;
    ikActive = flag;
    // OnAnimatorIK skips a missing target, so the hands and the look-at are no longer passed to
    // the rig from here on. The elbow points stay, so their falling weights still reach it.
    if (!flag) {
        ikPoints.rightHandObj = nullptr;
        ikPoints.leftHandObj = nullptr;
        ikPoints.lookAtObject = nullptr;
    }
}

void PlayerController::SetChild(SceneNode* child) {
    if (!child) return;
    child->SetParent(&Node(), true);
    child->SetTag("Player");
    child->SetLayer(PlayerLayer);
}

// 0 clears the right hand's target, 1 the left hand's and 2 the look-at; other numbers do nothing.
void PlayerController::SetObjectNull(int objectNo) {
    switch (objectNo) {
        case 0: ikPoints.rightHandObj = nullptr; break;
        case 1: ikPoints.leftHandObj = nullptr; break;
        case 2: ikPoints.lookAtObject = nullptr; break;
        default: break;
    }
}

void PlayerController::CompleteAnimationViaIK(float wait) { StartRoutine(WaitForIKAnimation(wait)); }

void PlayerController::SitDown(SceneNode* seat) {
    if (!seat || _seated) return;
    _seated = true;
    _settled = false;
    // Recorded at once, although SitOn records it again a frame later, because OnDisabled may need
    // a place to return to before SitOn resumes.
    _standFrom = Node().Position();
    _standFacing = Node().Rotation();
    // a seat is inside a solid chair: the body neither falls nor is pushed off it while it sits
    SetSolid(false);
    StartRoutine(SitOn(Ref<SceneNode>(seat)));
}

void PlayerController::StandUp() {
    if (!_seated) return;
    // Clearing _seated also ends a SitOn glide that is still under way, so it does not pull
    // against StepOff.
    _seated = _settled = false;
    Animator* rig = animator.Get();
    // The fade to "Idle" is skipped if the rig is not in "Sit" or on its way there, so another
    // animation that has taken over is left to play.
    if (rig && (rig->CurrentStateName() == "Sit" || rig->NextStateName() == "Sit") && rig->HasState("Idle"))
        rig->CrossFade("Idle", SitFadeSeconds);
    _gettingUp = true;
    StartRoutine(StepOff());
}

// Routines stop with the node: a character put away while it sits comes back standing where it sat down from.
void PlayerController::OnDisabled() {
    // StepOff cannot finish once its routine has stopped, so the position, rotation and solidity
    // it would restore are set here in one go.
    if (!_seated && !_gettingUp) return;
    _seated = _settled = _gettingUp = false;
    Node().SetPosition(_standFrom);
    Node().SetRotation(_standFacing);
    SetSolid(true);
}

// Off while seated: the body and the hands' pick boxes touch nothing (a seat may be by a pick-up or a try-on).
void PlayerController::SetSolid(bool solid) {
    auto* body = GetComponent<CharacterController>();
    // Acts on a real change of state, which avoids announcing a structure change for nothing.
    if (body && body->Enabled() != solid) {
        body->SetEnabled(solid);
        // colliders keep what moves them until the scene's structure changes
        GetEngine().Scenes().StructureChanged();
    }
    // The state of the pick boxes is remembered when the body goes off. If the right box was on
    // and the left one off, only the right one is switched back on.
    for (auto [box, was] : {std::pair{rightPickBox.Get(), &_rightBoxWasOn}, std::pair{leftPickBox.Get(), &_leftBoxWasOn}}) {
        if (!box) continue;
        if (!solid) {
            *was = box->ActiveSelf();
            box->SetActive(false);
        } else if (*was) {
            box->SetActive(true);
            *was = false;
        }
    }
}

void PlayerController::OnFrame() {
    if (_settled) {
        Vector3 moved = Node().Position() - _seatedAt;
        // Height is ignored, so sinking or rising on the seat does not count as leaving it; a
        // sideways move of 0.06 does.
        moved.y = 0.0f;
        Animator* rig = animator.Get();
        // The next state counts too, because the rig is still blending into "Sit" just after the
        // character settles. With no rig this is false and the character stands up.
        bool stillSitting = rig && (rig->CurrentStateName() == "Sit" || rig->NextStateName() == "Sit");
        if (moved.Magnitude() > StandUpDistance || !stillSitting) StandUp();
    }
    if (_animateFlag) {
        float dt = GetEngine().GetClock().DeltaTime();
        float goal = ikActive ? 1.0f : 0.0f;
        // While fading out, the elbows close the gap three times as fast as the hands: 6% a frame
        // against 2% at a frame time of 0.02 s.
        float elbowFactor = ikActive ? dt : 3.0f * dt;
        lookAtWeight = Approach(lookAtWeight, goal, dt);
        rightHandWeight = Approach(rightHandWeight, goal, dt);
        leftHandWeight = Approach(leftHandWeight, goal, dt);
        rightElbowWeight = Approach(rightElbowWeight, goal, elbowFactor);
        leftElbowWeight = Approach(leftElbowWeight, goal, elbowFactor);
    }
    if (ThirdPersonController* controller = tpsController.Get()) {
        // Written every frame, so a lock set directly on the controller does not last; use
        // StopMovement. Stepping off a seat locks input too, without touching _stopMovement.
        controller->SetLockMovement(_stopMovement || _gettingUp);
        controller->SetLockRotation(_stopMovement || _gettingUp);
    }
}

void PlayerController::OnAnimatorIK(int /*layer*/) {
    Animator* rig = animator.Get();
    if (!rig) return;
    if (SceneNode* point = ikPoints.lookAtObject.Get()) {
        rig->SetLookAtWeight(lookAtWeight);
        rig->SetLookAtPosition(point->Position());
    }
    // Position and rotation share one weight. A missing point leaves that goal untouched.
    auto hand = [rig](SceneNode* point, IKGoal goal, float weight) {
        if (!point) return;
        rig->SetIKPositionWeight(goal, weight);
        rig->SetIKRotationWeight(goal, weight);
        rig->SetIKPosition(goal, point->Position());
        rig->SetIKRotation(goal, point->Rotation());
    };
    auto elbow = [rig](SceneNode* point, IKHint hint, float weight) {
        if (!point) return;
        rig->SetIKHintPosition(hint, point->Position());
        rig->SetIKHintPositionWeight(hint, weight);
    };
    hand(ikPoints.rightHandObj.Get(), IKGoal::RightHand, rightHandWeight);
    elbow(ikPoints.rightElbowObj.Get(), IKHint::RightElbow, rightElbowWeight);
    hand(ikPoints.leftHandObj.Get(), IKGoal::LeftHand, leftHandWeight);
    elbow(ikPoints.leftElbowObj.Get(), IKHint::LeftElbow, leftElbowWeight);
}

Routine PlayerController::MoveTo(Ref<SceneNode> reference) {
    // The reference may be gone by the time the routine runs, and again after any wait, so it is
    // tested here and in the loop.
    if (!reference) co_return;
    Quaternion required = Quaternion::Euler(reference->EulerAngles());
    Clock& clock = GetEngine().GetClock();
    while (_fraction < 1.0f) {
        _fraction += clock.DeltaTime() * MoveSpeed;
        // Breaks instead of returning, so that _fraction is still reset below and the next glide
        // starts from zero.
        if (!reference) break;
        SceneNode& node = Node();
        // Lerps from the current position, not the starting one, so the glide is not linear. With
        // steps of 0.25 the distance left goes 0.75, 0.375, 0.094, 0. The target is read each
        // time, so a moving reference is followed.
        node.SetPosition(Vector3::Lerp(node.Position(), reference->Position(), std::min(1.0f, _fraction)));
        node.SetLocalRotation(Quaternion::Lerp(node.LocalRotation(), required, std::min(1.0f, _fraction)));
        co_await NextFrame{};
    }
    _fraction = 0.0f;
}

Routine PlayerController::WaitForPickUpSound() {
    co_await Seconds(1.0);
    if (SoundController::Instance) SoundController::Instance->PlayPickUpSound();
}

Routine PlayerController::WaitToDisableObjectInHand(float delay) {
    co_await Seconds(delay);
    // Looks up the held object after the delay, so this puts away whatever is in the hand then. An
    // empty hand is left alone.
    if (SceneNode* held = _objectInHand.Get()) {
        held->SetActive(false);
        _objectInHand = nullptr;
        if (GameManager::Instance) GameManager::Instance->tempItemName.clear();
    }
}

Routine PlayerController::WaitForIKAnimation(float wait) {
    AnimateViaIK(true);
    co_await Seconds(wait);
    AnimateViaIK(false);
}

Routine PlayerController::SitOn(Ref<SceneNode> seat) {
    // the stop asked for with the seat takes a frame: the character stands up where it stopped
    co_await NextFrame{};
    // StandUp may have been called, or the seat destroyed, during the frame that was waited.
    if (!seat || !_seated) co_return;
    _standFrom = Node().Position();
    _standFacing = Node().Rotation();
    Quaternion facing = Quaternion::Euler(seat->EulerAngles());
    Clock& clock = GetEngine().GetClock();
    // Progress is local here, unlike MoveTo's _fraction, so a glide that is cut short leaves
    // nothing behind for the next one.
    for (float fraction = 0.0f; fraction < 1.0f && _seated;) {
        fraction += clock.DeltaTime() * MoveSpeed;
        if (!seat) co_return;
        SceneNode& node = Node();
        node.SetPosition(Vector3::Lerp(node.Position(), seat->Position(), std::min(1.0f, fraction)));
        node.SetRotation(Quaternion::Lerp(node.Rotation(), facing, std::min(1.0f, fraction)));
        co_await NextFrame{};
    }
    // Standing up during the glide hands the character to StepOff, so neither the pose nor
    // _settled may be set.
    if (!_seated) co_return;
    // The fade starts before _settled is set, because OnFrame stands up a settled character whose
    // rig is neither in "Sit" nor heading for it.
    if (Animator* rig = animator.Get(); rig && rig->HasState("Sit")) rig->CrossFade("Sit", SitFadeSeconds);
    _seatedAt = Node().Position();
    _settled = true;
}

// Back to where and as the character stood before it sat, then solid again.
Routine PlayerController::StepOff() {
    Clock& clock = GetEngine().GetClock();
    // Start and end are both fixed, so this move is linear in time: after 0.2 of the 0.4 seconds
    // the character is halfway back.
    Vector3 from = Node().Position();
    Quaternion turnedFrom = Node().Rotation();
    for (float elapsed = 0.0f; elapsed < StepOffSeconds && !_seated;) {
        elapsed += clock.DeltaTime();
        float t = std::min(1.0f, elapsed / StepOffSeconds);
        Node().SetPosition(Vector3::Lerp(from, _standFrom, t));
        Node().SetRotation(Quaternion::Slerp(turnedFrom, _standFacing, t));
        co_await NextFrame{};
    }
    // Sitting down again ends the loop early, and the body must then stay off for the new seat.
    if (_seated) co_return;
    // Made solid after the last step, once the character is clear of the chair it sat inside.
    SetSolid(true);
    _gettingUp = false;
}

void PlayerController::Describe(TypeBuilder<PlayerController>& type) {
    type.Field("tpsController", &PlayerController::tpsController)
        .Field("rightPickBox", &PlayerController::rightPickBox)
        .Field("leftPickBox", &PlayerController::leftPickBox)
        .Field("animator", &PlayerController::animator)
        .Field("ikPoints", &PlayerController::ikPoints)
        .Field("ikActive", &PlayerController::ikActive)
        .Field("lookAtWeight", &PlayerController::lookAtWeight)
        .Field("rightHandWeight", &PlayerController::rightHandWeight)
        .Field("rightElbowWeight", &PlayerController::rightElbowWeight)
        .Field("leftHandWeight", &PlayerController::leftHandWeight)
        .Field("leftElbowWeight", &PlayerController::leftElbowWeight)
        .Op("StopMovement", &PlayerController::StopMovement)
        .Op("SetPositionToAnimate", &PlayerController::SetPositionToAnimate)
        .Op("PlayPickUpSound", &PlayerController::PlayPickUpSound)
        .Op("SetObjectInHand", &PlayerController::SetObjectInHand)
        .Op("DisableObjectInHand", &PlayerController::DisableObjectInHand)
        .Op("SetPickBoxes", &PlayerController::SetPickBoxes)
        .Op("ShowExcitement", &PlayerController::ShowExcitement)
        .Op("AnimateViaIK", &PlayerController::AnimateViaIK)
        .Op("SetChild", &PlayerController::SetChild)
        .Op("SitDown", &PlayerController::SitDown)
        .Op("StandUp", &PlayerController::StandUp)
        .Op("SetRightHandObject", &PlayerController::SetRightHandObject)
        .Op("SetLeftHandObject", &PlayerController::SetLeftHandObject)
        .Op("SetLookAtObject", &PlayerController::SetLookAtObject)
        .Op("SetObjectNull", &PlayerController::SetObjectNull)
        .Op("CompleteAnimationViaIK", &PlayerController::CompleteAnimationViaIK)
        .Op("SetCurrentGenericAction", &PlayerController::SetCurrentGenericAction);
}
