/*
 * Turns the bot's decisions into input: stick and camera axes go to Input, presses go to UiInput.
 * Taps, swipes and the held sprint button share one pointer, so Tap and Swipe lift the sprint
 * finger before they press. Axis values are not reset after a turn here; a later call or Rest has
 * to do it.
 */
#include "app/headless/BotHands.h"

#include "app/headless/BotEyes.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/engine/Engine.h"
#include "platform/base/Input.h"
#include "platform/kit/CameraBrain.h"
#include "platform/math/Vector3.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"

namespace {
constexpr std::string_view SprintButton = "SprintButton";
}

bool BotHands::Tap(const SceneNode& button) {
    // Checked before anything changes: a refused tap leaves the sprint held and the press count as
    // it was.
    if (!_eyes.Reachable(button)) return false;
    Sprint(false);
    ++_presses;
    UiInput::Of(_runner.GetEngine()).Tap(button);
    return true;
}

bool BotHands::TapNamed(std::string_view name) {
    SceneNode* button = _eyes.Pressable(name);
    return button && Tap(*button);
}

// Both points are in reference coordinates. Unlike Tap, nothing checks what lies under them, and
// the press is counted regardless.
void BotHands::Swipe(const Vector2& from, const Vector2& to) {
    Sprint(false);
    ++_presses;
    UiInput& ui = UiInput::Of(_runner.GetEngine());
    ui.PointerDown(ui.ReferenceToScreen(from));
    ui.PointerMove(ui.ReferenceToScreen(to));
    ui.PointerUp(ui.ReferenceToScreen(to));
}

void BotHands::Stick(float horizontal, float vertical) {
    Input& input = _runner.GetEngine().GetInput();
    input.SetAxis(Input::Horizontal, horizontal);
    input.SetAxis(Input::Vertical, vertical);
}

void BotHands::Look(float x, float y) {
    Input& input = _runner.GetEngine().GetInput();
    input.SetAxis(Input::MouseX, x);
    input.SetAxis(Input::MouseY, y);
}

void BotHands::SteerToward(const Vector3& from, const Vector3& to) {
    Vector3 way = to - from;
    way.y = 0;
    // Height is ignored, so a target straight above or below centres the stick. This also avoids
    // normalizing a vector of almost no length.
    if (way.Magnitude() < 1e-4f) return Stick(0, 0);
    way = way.Normalized();
    // The controller moves relative to the live camera's heading, as the stick does.
    Vector3 forward(0, 0, 1);
    if (Component* camera = CameraBrain::LiveCamera(_runner.GetEngine())) {
        Vector3 heading = camera->Node().Forward();
        heading.y = 0;
        // A camera looking straight down has no heading on the ground; world +Z then stays as
        // forward, as it does without a live camera.
        if (heading.Magnitude() > 1e-4f) forward = heading.Normalized();
    }
    Vector3 right = Vector3::Cross(Vector3::Up(), forward);
    // With forward (0,0,1), right is (1,0,0), and a target due +X gives Stick(1, 0). Once the
    // camera faces +X, the same target gives Stick(0, 1).
    Stick(Vector3::Dot(way, right), Vector3::Dot(way, forward));
}

void BotHands::Sprint(bool held) {
    UiInput& ui = UiInput::Of(_runner.GetEngine());
    if (held == _sprinting) {
        // Repeating the same request costs nothing while the press lasts. If the pointer is found
        // up although sprint was held, the code below presses again in this same call.
        if (!held || ui.IsPointerDown()) return;
        _sprinting = false;  // the press was lost (the button went away)
    }
    if (!held) {
        _sprinting = false;
        // Lifted off the button: its press ends without a click.
        if (ui.IsPointerDown()) ui.PointerUp(Vector2{-1, -1});
        return;
    }
    SceneNode* button = _eyes.Pressable(SprintButton);
    // With no pressable button or the pointer in use, _sprinting stays false and a later call
    // tries again.
    if (!button || ui.IsPointerDown()) return;
    ui.PointerDown(ui.ReferenceToScreen(RectTransform::DrawnRectOf(*button).Center()));
    _sprinting = true;
}

void BotHands::Rest() {
    Stick(0, 0);
    Look(0, 0);
    Sprint(false);
}
