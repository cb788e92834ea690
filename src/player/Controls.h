#pragma once
// The HUD's in-level controls: the task line stepping through the level's task texts, the context
// action button and its icon, the sprint button, the movement joystick and the camera pad.
// A task step asked for while the HUD is hidden (a talk, a store) is kept and shown when the HUD
// comes back, so the task line always shows the level's current task.
#include <set>
#include <vector>

#include "platform/kit/Joystick.h"
#include "platform/kit/TouchPad.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextLabel.h"
#include "player/ActionType.h"

class Controls : public Component {
public:
    std::vector<Ref<Sprite>> actionBtnSprites;  // by ActionType
    Ref<SceneNode> actionBtn;
    Ref<SceneNode> sprintBtn;
    Ref<TouchPad> cameraTouchpad;
    Ref<Joystick> movementJoystick;
    Ref<SceneNode> currentTaskUI;  // has a "TaskText" child with the label

    void EnableActionBtn(bool flag);
    void SetActionBtnSprite(int actionType);
    void EnableCurrentTaskUI(bool flag);
    void SetCurrentTaskNo(int no);
    void SetCurrentTask(float delay);
    void EnableMeleeHud(bool flag);

    TouchPad* GetCameraTouchpad() const { return cameraTouchpad.Get(); }
    Joystick* GetMovementJoystick() const { return movementJoystick.Get(); }
    SceneNode* GetSprintButton() const { return sprintBtn.Get(); }
    SceneNode* GetTaskUI() const { return currentTaskUI.Get(); }
    int CurrentTaskNo() const { return _currentTaskNo; }
    // The task line's text as shown now.
    std::string TaskText();

    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<Controls>& type);

private:
    TextLabel* TaskLabel();
    Routine ShowTask(float delay);
    void AskForStep(float delay);
    void StepTask();
    void Sprint(bool sprinting);

    int _currentTaskNo = 0;
    std::multiset<double> _pendingSteps;  // game times at which a task step is due
    Ref<TextLabel> _taskText;
};
