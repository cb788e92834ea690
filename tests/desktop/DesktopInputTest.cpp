/*
 * Feeds hand-made SDL events to a DesktopInput and checks the three ways they come out: as axis
 * values, as pointer events and as named key changes. Events go in through HandleEvent, while
 * Apply carries the resulting axes and pointer position over to an Input. Held keys keep their
 * axis value until released, but a mouse movement counts for a single Apply. A pointer handler can
 * claim a press, which keeps the drag from turning the view. No window is opened; the tests only
 * state its size.
 */
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <vector>

#include "app/desktop/DesktopInput.h"
#include "platform/base/Input.h"

namespace {
SDL_Event KeyEvent(SDL_Keycode key, bool down) {
    // Zeroed first, so the fields left unset hold no stray values.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    return event;
}

// Positions are in SDL's window coordinates, measured from the top left. The default `which`
// stands for an ordinary mouse.
SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMove(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

class DesktopInputTest : public ::testing::Test {
protected:
    // The size matters twice: heights are flipped against 720, and the right half that looks
    // around begins at x = 640.
    void SetUp() override { input.SetWindowSize(1280, 720); }
    void Send(const SDL_Event& event) { input.HandleEvent(event); }
    // Each call runs Apply and so uses up the pending mouse movement. To read a second axis of the
    // same move, ask `axes` directly.
    float Axis(const char* name) {
        input.Apply(axes);
        return axes.GetAxis(name);
    }

    DesktopInput input;
    Input axes;
};
}  // namespace

TEST_F(DesktopInputTest, KeysFeedTheMovementAndLookAxes) {
    struct Case {
        std::vector<SDL_Keycode> held;
        const char* axis;
        float expected;
    };
    // Opposite keys held together cancel to 0, and the last row checks that W leaves the sideways
    // axis alone.
    const Case cases[] = {
        {{SDLK_w}, "Vertical", 1},         {{SDLK_DOWN}, "Vertical", -1},    {{SDLK_w, SDLK_s}, "Vertical", 0},
        {{SDLK_a}, "Horizontal", -1},      {{SDLK_RIGHT}, "Horizontal", 1},  {{SDLK_l}, "Mouse X", 1},
        {{SDLK_j}, "Mouse X", -1},         {{SDLK_i}, "Mouse Y", 1},         {{SDLK_k}, "Mouse Y", -1},
        {{SDLK_w}, "Horizontal", 0},
    };
    for (const Case& c : cases) {
        // A new DesktopInput and Input for each row keep held keys from leaking into the next one.
        DesktopInput fresh;
        for (SDL_Keycode key : c.held) fresh.HandleEvent(KeyEvent(key, true));
        Input target;
        fresh.Apply(target);
        EXPECT_EQ(target.GetAxis(c.axis), c.expected) << c.axis << " with " << c.held.size() << " key(s)";
    }
    Send(KeyEvent(SDLK_d, true));
    EXPECT_EQ(Axis("Horizontal"), 1);
    Send(KeyEvent(SDLK_d, false));
    EXPECT_EQ(Axis("Horizontal"), 0);
}

TEST_F(DesktopInputTest, PointerEventsReachTheHandlerFromTheBottomLeft) {
    std::vector<PointerEvent> seen;
    input.SetPointerHandler([&](const PointerEvent& event) {
        seen.push_back(event);
        // False leaves the event unclaimed by any widget.
        return false;
    });
    Send(MouseButton(true, 100, 20));
    Send(MouseMove(110, 30));
    Send(MouseButton(false, 120, 40));
    Send(MouseButton(true, 5, 5, SDL_TOUCH_MOUSEID));  // SDL's copy of a touch: the finger counts instead
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, PointerEvent::Phase::Down);
    // 20 down from the top of a 720-high window is 700 up from the bottom.
    EXPECT_EQ(seen[0].position, Vector2(100, 700));
    EXPECT_EQ(seen[1].phase, PointerEvent::Phase::Move);
    EXPECT_EQ(seen[2].phase, PointerEvent::Phase::Up);
    // Still the first press: the touch copy at (5, 5) would have made it (5, 715).
    EXPECT_EQ(*input.LastPress(), Vector2(100, 700));
    EXPECT_EQ(*input.LastRelease(), Vector2(120, 680));
    input.Apply(axes);
    EXPECT_EQ(axes.PointerPosition(), Vector2(120, 680));
}

TEST_F(DesktopInputTest, ADragOnTheRightHalfLooksAroundOncePerMove) {
    Send(MouseButton(true, 1000, 400));
    // 50 to the right and, from 400 to 380, 20 up the screen; SDL's y shrinks upwards, so the look
    // value is positive.
    Send(MouseMove(1050, 380));
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 50 * DesktopInput::MouseLookScale);
    EXPECT_FLOAT_EQ(axes.GetAxis("Mouse Y"), 20 * DesktopInput::MouseLookScale);  // up the screen
    EXPECT_EQ(Axis("Mouse X"), 0) << "a frame without movement does not turn";
    Send(MouseButton(false, 1050, 380));
    Send(MouseMove(1100, 380));
    EXPECT_EQ(Axis("Mouse X"), 0) << "released";
}

TEST_F(DesktopInputTest, DragsOnTheLeftHalfOrTakenByAWidgetDoNotLook) {
    // 300 lies left of the middle at 640, so this drag never starts a look.
    Send(MouseButton(true, 300, 400));
    Send(MouseMove(350, 400));
    EXPECT_EQ(Axis("Mouse X"), 0);
    Send(MouseButton(false, 350, 400));

    // Returning true claims the press, so the same kind of drag that turned the view from the
    // right half now does nothing.
    input.SetPointerHandler([](const PointerEvent&) { return true; });
    Send(MouseButton(true, 1000, 400));
    Send(MouseMove(1050, 400));
    EXPECT_EQ(Axis("Mouse X"), 0);
}

TEST_F(DesktopInputTest, NamedKeysReportPressAndReleaseOnce) {
    std::vector<std::pair<DesktopKey, bool>> seen;
    input.SetKeyHandler([&](DesktopKey key, bool down) { seen.emplace_back(key, down); });
    // Space and E both stand for Action. The press is reported when the first goes down and the
    // release when the last comes up, so letting go of Space while E is held reports nothing.
    Send(KeyEvent(SDLK_SPACE, true));
    Send(KeyEvent(SDLK_e, true));  // already held through Space
    Send(KeyEvent(SDLK_SPACE, false));
    EXPECT_TRUE(input.Held(DesktopKey::Action));
    Send(KeyEvent(SDLK_e, false));
    Send(KeyEvent(SDLK_LSHIFT, true));
    Send(KeyEvent(SDLK_ESCAPE, true));
    // Shift and Escape are not released here, so they add only their presses.
    const std::vector<std::pair<DesktopKey, bool>> expected = {
        {DesktopKey::Action, true}, {DesktopKey::Action, false}, {DesktopKey::Sprint, true}, {DesktopKey::Back, true}};
    EXPECT_EQ(seen, expected);
}
#endif
