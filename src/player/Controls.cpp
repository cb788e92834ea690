/*
 * Runs the HUD's sprint button and steps its task line. Each request for a step is stored as a due
 * time in one ordered set; StepTask takes the earliest entry off, writes the text for the current
 * index and moves the index on. While the component is enabled, each stored entry has one ShowTask
 * routine waiting for it, and OnEnabled restores that pairing after a hidden spell. The sprint
 * state is pushed to the current player's kit every frame and cleared on disabling.
 */
#include "player/Controls.h"

#include "level/GamePlayManager.h"
#include "level/LevelBasedParams.h"
#include "platform/content/FieldCodec.h"
#include "platform/base/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"
#include "platform/kit/ThirdPersonController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/PlayerController.h"

// The kit runs while the sprint button is held down, like a finger on it.
void Controls::OnFrame() {
    // A missing or hidden button counts as released, so hiding it through EnableMeleeHud also ends
    // a sprint in progress.
    SceneNode* node = sprintBtn.Get();
    Button* button = node && node->ActiveInHierarchy() ? node->GetComponent<Button>() : nullptr;
    Sprint(button && button->IsPressed());
}

// OnFrame no longer runs once disabled, so a sprint held at that moment would otherwise stay on in
// the kit.
void Controls::OnDisabled() { Sprint(false); }

void Controls::Sprint(bool sprinting) {
    // Looked up on each call, so a change of currentPlayer is followed.
    PlayerController* player = GamePlayManager::Instance ? GamePlayManager::Instance->currentPlayer.Get() : nullptr;
    if (ThirdPersonController* kit = player ? player->tpsController.Get() : nullptr) kit->SetSprint(sprinting);
}

void Controls::EnableActionBtn(bool flag) {
    if (SceneNode* button = actionBtn.Get()) button->SetActive(flag);
}

void Controls::SetActionBtnSprite(int actionType) {
    // Only 0 to 3 have an icon; another value is logged, by name if it has one, and the icon stays
    // as it was.
    if (actionType < 0 || actionType > 3) {
        const char* name = ActionTypeName(static_cast<ActionType>(actionType));
        Debug::Log(std::string("Not a right action: ") + (name ? name : std::to_string(actionType)));
        return;
    }
    SceneNode* button = actionBtn.Get();
    Image* image = button ? button->GetComponent<Image>() : nullptr;
    // A sprite list shorter than the action types leaves the icon alone: with two sprites, action
    // 2 changes nothing.
    if (image && actionType < static_cast<int>(actionBtnSprites.size())) image->SetSprite(actionBtnSprites[actionType].Get());
}

void Controls::EnableCurrentTaskUI(bool flag) {
    if (SceneNode* task = currentTaskUI.Get()) task->SetActive(flag);
}

void Controls::SetCurrentTaskNo(int no) {
    // The index must be set before the step, since StepTask shows the task at the index and then
    // advances it: with 5 tasks, SetCurrentTaskNo(2) shows task 2 and leaves the index at 3.
    _currentTaskNo = no;
    AskForStep(0.0f);
}

void Controls::SetCurrentTask(float delay) { AskForStep(delay); }

void Controls::AskForStep(float delay) {
    // An absolute game time, so a step can fall due while the HUD is hidden. An immediate step is
    // stored too, because StepTask does nothing when the set is empty.
    _pendingSteps.insert(GetEngine().GetClock().Time() + delay);
    // No wait: the label changes now, shown or not.
    if (delay <= 0.0f) {
        StepTask();
    } else if (IsActiveAndEnabled()) {
        // While hidden only the due time is kept, and OnEnabled starts the routine later.
        StartRoutine(ShowTask(delay));
    }
}

// Steps that fell due while hidden are shown now; the routines of the others went with the
// deactivation and start again for the time that is left.
void Controls::OnEnabled() {
    StopAllRoutines();  // each due step has one routine
    // One clock reading serves both loops, so a step is either shown now or given a wait: with
    // steps due at 12 and 15, enabling at 13 shows the first and waits 2 seconds for the second.
    const double now = GetEngine().GetClock().Time();
    while (!_pendingSteps.empty() && *_pendingSteps.begin() <= now) StepTask();
    for (double due : _pendingSteps) StartRoutine(ShowTask(static_cast<float>(due - now)));
}

void Controls::EnableMeleeHud(bool flag) {
    if (SceneNode* sprint = sprintBtn.Get()) sprint->SetActive(!flag);
    EnableCurrentTaskUI(!flag);
}

std::string Controls::TaskText() {
    TextLabel* label = TaskLabel();
    return label ? label->Text() : std::string();
}

void Controls::OnFirstFrame() { TaskLabel(); }

TextLabel* Controls::TaskLabel() {
    // The label is cached once found; a lookup that finds nothing is repeated on the next call.
    if (!_taskText) {
        SceneNode* task = currentTaskUI.Get();
        SceneNode* textNode = task ? task->Find("TaskText") : nullptr;
        if (textNode) _taskText = textNode->GetComponent<TextLabel>();
    }
    return _taskText.Get();
}

Routine Controls::ShowTask(float delay) {
    co_await Seconds(delay);
    // Takes the earliest entry, not necessarily the one this routine was started for, so only the
    // number of routines and entries has to match.
    StepTask();
}

void Controls::StepTask() {
    if (_pendingSteps.empty()) return;
    // The entry is used up before the level is checked, so a step without a level or tasks is
    // dropped, not retried.
    _pendingSteps.erase(_pendingSteps.begin());
    GamePlayManager* manager = GamePlayManager::Instance;
    LevelBasedParams* level = manager ? manager->currentLevel.Get() : nullptr;
    if (!level || level->tasks.empty()) return;
    int count = static_cast<int>(level->tasks.size());
    if (_currentTaskNo >= 0 && _currentTaskNo < count) {
        if (TextLabel* label = TaskLabel()) label->SetText(level->tasks[_currentTaskNo]);
    }
    // Stops at the last task: with 3 tasks the index stays at 2, and further steps write the last
    // text again.
    if (_currentTaskNo < count - 1) ++_currentTaskNo;
}

void Controls::Describe(TypeBuilder<Controls>& type) {
    type.Field("actionBtnSprites", &Controls::actionBtnSprites)
        .Field("actionBtn", &Controls::actionBtn)
        .Field("sprintBtn", &Controls::sprintBtn)
        .Field("cameraTouchpad", &Controls::cameraTouchpad)
        .Field("movementJoystick", &Controls::movementJoystick)
        .Field("currentTaskUI", &Controls::currentTaskUI)
        .Op("EnableActionBtn", &Controls::EnableActionBtn)
        .Op("SetActionBtnSprite", &Controls::SetActionBtnSprite)
        .Op("EnableCurrentTaskUI", &Controls::EnableCurrentTaskUI)
        .Op("SetCurrentTaskNo", &Controls::SetCurrentTaskNo)
        .Op("SetCurrentTask", &Controls::SetCurrentTask)
        .Op("EnableMeleeHud", &Controls::EnableMeleeHud);
}
