#include "app/headless/PressCommands.h"

#include "app/headless/HeadlessRunner.h"
#include "app/headless/MenuCommands.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"

namespace {
Vector2 CentreOf(UiInput& ui, const SceneNode& node) { return ui.ReferenceToScreen(RectTransform::DrawnRectOf(node).Center()); }

void Press(HeadlessRunner& runner, const std::string& arguments) {
    UiInput& ui = UiInput::Of(runner.GetEngine());
    if (ui.IsPointerDown()) {
        runner.Error("press: a button is already held; release it first");
        return;
    }
    if (SceneNode* button = FindButton(runner, "press", arguments)) ui.PointerDown(CentreOf(ui, *button));
}

// Lifting the finger over TARGET: the held button clicks when TARGET is that same button.
void Release(HeadlessRunner& runner, const std::string& arguments) {
    UiInput& ui = UiInput::Of(runner.GetEngine());
    if (!ui.IsPointerDown()) {
        runner.Error("release: nothing is held");
        return;
    }
    if (SceneNode* button = FindButton(runner, "release", arguments)) ui.PointerUp(CentreOf(ui, *button));
}
}  // namespace

void AddPressCommands(HeadlessRunner& runner) {
    runner.AddCommand("press", Press);
    runner.AddCommand("release", Release);
}
