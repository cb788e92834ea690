/*
 * Drives the single UI pointer by hand, so a script can hold, drag and scroll as well as click.
 * Press leaves the pointer down between commands and release lifts it, while drag does both within
 * one command; the pointer's own down state is what keeps them from overlapping. Button targets
 * are resolved by FindButton, and points are converted to screen pixels before they reach the UI.
 */
#include "app/headless/PressCommands.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "app/headless/CommandNumbers.h"
#include "app/headless/HeadlessRunner.h"
#include "app/headless/MenuCommands.h"
#include "platform/engine/Engine.h"
#include "platform/base/Input.h"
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
    // Only the button's centre is passed on, so whatever lies on top at that point receives the
    // press.
    if (SceneNode* button = FindButton(runner, "press", arguments)) ui.PointerDown(CentreOf(ui, *button));
}

// Lifting the finger over TARGET: the held button clicks when TARGET is that same button.
void Release(HeadlessRunner& runner, const std::string& arguments) {
    UiInput& ui = UiInput::Of(runner.GetEngine());
    if (!ui.IsPointerDown()) {
        runner.Error("release: nothing is held");
        return;
    }
    // When the target is not found the pointer stays down, so the script can still release over
    // another button.
    if (SceneNode* button = FindButton(runner, "release", arguments)) ui.PointerUp(CentreOf(ui, *button));
}
std::vector<std::string> Words(const std::string& arguments) {
    std::istringstream in(arguments);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Reference pixels with y from the top, as `dump` gives rectangles, to screen pixels.
Vector2 FromTop(UiInput& ui, float x, float y) {
    // Layout coordinates grow upward, so y is flipped: 0 from the top becomes the full reference
    // height.
    return ui.ReferenceToScreen({x, RectTransform::ReferenceResolution.y - y});
}

// A finger pressed at FROM, moved evenly to TO over SECONDS of frames, and lifted there.
void Drag(HeadlessRunner& runner, const std::string& arguments) {
    std::vector<std::string> words = Words(arguments);
    float numbers[5] = {};
    bool read = words.size() == 5;
    // Reading stops at the first word that is not a number, and the word count is checked
    // beforehand so that no index runs past the list.
    for (size_t i = 0; read && i < 5; ++i) read = CommandNumbers::Float(words[i], numbers[i]);
    if (!read || numbers[4] < 0) return runner.Error("drag needs FROM_X FROM_Y TO_X TO_Y SECONDS");
    UiInput& ui = UiInput::Of(runner.GetEngine());
    if (ui.IsPointerDown()) return runner.Error("drag: a button is already held; release it first");
    Vector2 from = FromTop(ui, numbers[0], numbers[1]);
    Vector2 to = FromTop(ui, numbers[2], numbers[3]);
    ui.PointerDown(from);
    // The time is rounded to whole frames, so a very short drag may have none and jump straight to
    // its end.
    long frames = std::lround(numbers[4] / HeadlessRunner::FrameSeconds);
    for (long i = 1; i <= frames && runner.CanRunFrames(); ++i) {
        runner.RunFrames(1);
        // Counting from 1 puts the last step exactly on TO: four frames give 0.25, 0.5, 0.75 and
        // 1.
        float t = static_cast<float>(i) / static_cast<float>(frames);
        ui.PointerMove(from + (to - from) * t);
    }
    // Needed when the loop ran no frames or the runner stopped early, so that the lift still
    // happens at TO.
    ui.PointerMove(to);
    ui.PointerUp(to);
}

void Scroll(HeadlessRunner& runner, const std::string& arguments) {
    float amount = 0;
    if (!CommandNumbers::Float(arguments, amount)) return runner.Error("scroll needs AMOUNT");
    // The scroll acts wherever the pointer was last left, so an earlier command decides what
    // receives it.
    Engine& engine = runner.GetEngine();
    UiInput::Of(engine).Scroll(engine.GetInput().PointerPosition(), amount);
}
}  // namespace

void AddPressCommands(HeadlessRunner& runner) {
    runner.AddCommand("press", Press);
    runner.AddCommand("release", Release);
    runner.AddCommand("drag", Drag);
    runner.AddCommand("scroll", Scroll);
}
