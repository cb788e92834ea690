/*
 * Runs one talk from start to end. StartTalking turns the participants to the player, sets their
 * mouths moving, hooks this person to the shared dialogue panel and shows the line at
 * _currentDialogueIndex. When the panel reports a line's end, AdvanceLine moves on to the next
 * one, or to EndTalking after the last, and the panel's button goes straight to EndTalking.
 * TurnTowards runs beside this as a routine, so turning does not hold up the lines, and Distract
 * starts the same routine with another target.
 */
#include "player/TalkingPerson.h"

#include "core/GamePrefsHandler.h"
#include "level/GamePlayManager.h"
#include "platform/anim/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "player/Controls.h"
#include "player/PlayerController.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

namespace {
constexpr float TurnSpeed = 2.0f;  // radians per second

// The forward vector turned toward `to` by at most maxRadians, keeping its length.
Vector3 RotateTowards(const Vector3& from, const Vector3& to, float maxRadians) {
    float fromLength = from.Magnitude();
    // A vector of almost no length has no direction to turn from or to, as when the target stands
    // exactly at the participant's position.
    if (fromLength < 1e-6f || to.Magnitude() < 1e-6f) return from;
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN.
    float dot = Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    float angle = std::acos(dot);
    // The rest of the turn fits in this step, so it lands exactly on the target direction instead
    // of overshooting. With maxRadians 0.04, an angle of 0.03 ends here.
    if (angle <= maxRadians) return b * fromLength;
    Vector3 axis = Vector3::Cross(a, b);
    // Parallel vectors have no cross product; as small angles have mostly returned above, this is
    // the about-face, which is made around the vertical.
    if (axis.Magnitude() < 1e-6f) axis = Vector3::Up();
    Quaternion turn = Quaternion::AngleAxis(maxRadians * Mathf::Rad2Deg, axis.Normalized());
    return (turn * a) * fromLength;
}
}  // namespace

void TalkingPerson::OnFirstFrame() {
    if (GamePlayUIManager::Instance) _dialoguesPanel = GamePlayUIManager::Instance->dialoguesPanel.Get();
    ClaimLineAdvance();
}

void TalkingPerson::ClaimLineAdvance() {
    if (DialoguesPanel* panel = _dialoguesPanel.Get()) {
        Ref<TalkingPerson> self(this);
        panel->SetDialogueEndListener([self] {
            if (self) self->AdvanceLine();
        });
    }
}

void TalkingPerson::StartTalking() {
    PlayerController* player = GamePlayManager::Instance ? GamePlayManager::Instance->currentPlayer.Get() : nullptr;
    if (player) StartRoutine(TurnTowards(Ref<SceneNode>(&player->Node())));
    // Without lines the participants still turn, but the panel, the mouths and the menu are left
    // alone.
    if (dialogues.empty()) return;
    MoveMouths(true);
    // The talk started is the one whose lines advance, whichever person's first frame came last.
    ClaimLineAdvance();
    ShowLine(_currentDialogueIndex);
    if (DialoguesPanel* panel = _dialoguesPanel.Get()) {
        Ref<TalkingPerson> self(this);
        panel->SetNextBtnListener([self] {
            if (self) self->EndTalking();
        });
    }
    if (SharedUI::Instance) SharedUI::Instance->SwitchMenu(GamePrefsHandler::DialoguesPanel);
}

void TalkingPerson::Distract(SceneNode* talker) {
    if (talker) StartRoutine(TurnTowards(Ref<SceneNode>(talker)));
}

void TalkingPerson::ShowLine(int index) {
    DialoguesPanel* panel = _dialoguesPanel.Get();
    if (!panel || index < 0 || index >= static_cast<int>(dialogues.size())) return;
    panel->SetDialogueString(dialogues[index].dialogueMsg);
    panel->SetCharacterRender(dialogues[index].characterRender.Get());
}

void TalkingPerson::AdvanceLine() {
    // The cast keeps the subtraction signed: an empty list gives -1 and ends the talk, where an
    // unsigned size would wrap around. With three lines, indexes 0 and 1 advance and 2 ends; the
    // index then stays at 2, so a later StartTalking shows the last line again.
    if (_currentDialogueIndex >= static_cast<int>(dialogues.size()) - 1) {
        EndTalking();
        return;
    }
    ++_currentDialogueIndex;
    ShowLine(_currentDialogueIndex);
    if (DialoguesPanel* panel = _dialoguesPanel.Get()) panel->ShowDialogue();
}

// The characters of this talk move their mouths while it shows.
void TalkingPerson::MoveMouths(bool talking) {
    for (Animator* animator : Node().GetComponentsInChildren<Animator>()) animator->SetTalking(talking);
}

void TalkingPerson::EndTalking() {
    MoveMouths(false);
    if (SharedUI::Instance) SharedUI::Instance->SwitchMenu(GamePrefsHandler::HUD);
    if (GamePlayUIManager::Instance && GamePlayUIManager::Instance->controls) {
        GamePlayUIManager::Instance->controls->EnableActionBtn(false);
    }
    // Invoked last, after the switch to the HUD, so a menu opened by one of its calls is not
    // replaced by that switch.
    onTalkingEnd.Invoke();
}

Routine TalkingPerson::TurnTowards(Ref<SceneNode> target) {
    co_await Seconds(0.1);
    if (!target) co_return;
    // Directions are measured once, after the short wait, so a target that moves during the turn
    // is not followed.
    _targetDirections.clear();
    for (const Ref<SceneNode>& participant : participants) {
        // A missing participant gets a zero vector to keep both lists aligned by index.
        _targetDirections.push_back(participant ? target->Position() - participant->Position() : Vector3());
    }
    Clock& clock = GetEngine().GetClock();
    // _fraction adds up seconds, so the turn lasts about one second and covers about 2 radians
    // (115 degrees) at most.
    while (_fraction < 1.0f) {
        float dt = clock.DeltaTime();
        _fraction += dt;
        for (size_t i = 0; i < participants.size() && i < _targetDirections.size(); ++i) {
            SceneNode* participant = participants[i].Get();
            if (!participant) continue;
            Vector3 forward = RotateTowards(participant->Forward(), _targetDirections[i], TurnSpeed * dt);
            if (forward.Magnitude() > 1e-6f) participant->SetRotation(Quaternion::LookRotation(forward));
        }
        co_await NextFrame{};
    }
    // Left at 1 or above, it would make the next turn skip its loop.
    _fraction = 0.0f;
}

void TalkingPerson::Describe(TypeBuilder<TalkingPerson>& type) {
    type.Field("participants", &TalkingPerson::participants)
        .Field("dialogues", &TalkingPerson::dialogues)
        .Field("onTalkingEnd", &TalkingPerson::onTalkingEnd)
        .Op("StartTalking", &TalkingPerson::StartTalking)
        .Op("Distract", &TalkingPerson::Distract);
}
