/*
 * Browser callbacks translate each touch, mouse, wheel, key and blur event into a call on the
 * WebInput passed as their user pointer. Those calls notify the handlers at once and also keep
 * state: pressed pointers, held keys and the look drag gathered so far. Apply, meant to run once
 * per frame, turns that state into axis values and clears the drag. Listen registers the raw
 * object pointer, so the WebInput must outlive the callbacks, and SetSize must follow the canvas
 * because flipping y and splitting the screen depend on it.
 */
#include "app/web/WebInput.h"

#include <algorithm>

#include <emscripten/html5.h>

#include "platform/base/Input.h"

namespace {
// Fingers are numbered from 1; the mouse is pointer 0.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    // Anything but a start or a move counts as Up, so a touch the browser cancels is released like
    // one that ended.
    auto& input = *static_cast<WebInput*>(self);
    PointerEvent::Phase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART ? PointerEvent::Phase::Down
                                : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerEvent::Phase::Move
                                                                     : PointerEvent::Phase::Up;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event lists all current touches, including fingers that did not change; passing
        // those on would repeat their phase.
        if (!touch.isChanged) continue;
        // Browser touch identifiers can be 0, which is the mouse's number, hence the shift by one.
        input.Pointer(phase, static_cast<float>(touch.targetX), static_cast<float>(touch.targetY),
                      static_cast<long long>(touch.identifier) + 1);
    }
    return EM_TRUE;  // no scrolling, zooming or copied mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    // Only the left button acts as a pointer. Moves are let through first because they are not
    // about a button.
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    PointerEvent::Phase phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerEvent::Phase::Down
                                : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? PointerEvent::Phase::Move
                                                                     : PointerEvent::Phase::Up;
    input.Pointer(phase, static_cast<float>(event->targetX), static_cast<float>(event->targetY), 0);
    return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
    // Pages scroll towards positive y; the game's notches are positive away from the user.
    if (event->deltaY != 0) static_cast<WebInput*>(self)->Wheel(event->deltaY < 0 ? 1.0f : -1.0f);
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    // Auto-repeat is swallowed so that a held key counts as one press.
    if (event->repeat) return EM_TRUE;
    // The code names the physical key, so WASD stays in the same place on other keyboard layouts.
    static_cast<WebInput*>(self)->Key(event->code, type == EMSCRIPTEN_EVENT_KEYDOWN);
    const std::string code = event->code;
    return code != "F11" && code != "F12" && code != "F5";  // the browser keeps its own keys
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    // Key and pointer releases that happen while another window has the focus may not arrive here,
    // so everything is let go now.
    static_cast<WebInput*>(self)->ReleaseAll();
    return EM_FALSE;
}
}  // namespace

void WebInput::Listen(const char* canvas) {
    emscripten_set_touchstart_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(canvas, this, EM_FALSE, OnMouse);
    emscripten_set_wheel_callback(canvas, this, EM_FALSE, OnWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnBlur);
}

void WebInput::SetSize(int width, int height) {
    // At least 1, so the screen size given to Input never has a zero side.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

void WebInput::Pointer(PointerEvent::Phase phase, float x, float y, long long id) {
    // Flips y to run upwards: with a height of 720, a touch 100 pixels from the top becomes y 620.
    PointerEvent event{phase, Vector2(x, static_cast<float>(_height) - y), id};
    if (phase == PointerEvent::Phase::Move && id == 0 && !_down.contains(0)) {
        _pointer = event.position;  // a mouse passing over, not a drag
        return;
    }
    // Moves and releases count only for a pointer whose press was seen. After ReleaseAll, a finger
    // still on the glass is therefore ignored until it touches again.
    if (phase != PointerEvent::Phase::Down && !_down.contains(id)) return;
    _pointer = event.position;
    // The handler is asked before _down changes, so PointersDown called from inside it does not
    // yet count a new press and still counts one being released.
    bool taken = _pointerHandler && _pointerHandler(event);
    switch (phase) {
        case PointerEvent::Phase::Down:
            _down[id] = event.position;
            // One pointer at a time steers the look. On a canvas 1280 wide it must start at x 640
            // or more and be refused by the handler; a second such finger is tracked in _down but
            // does not take over.
            if (!taken && !_lookPointer && event.position.x >= _width / 2.0f) {
                _lookPointer = id;
                _lookFrom = event.position;
            }
            break;
        case PointerEvent::Phase::Move:
            _down[id] = event.position;
            if (_lookPointer == id) {
                // Adds up, since several moves can arrive between two calls of Apply.
                _lookDelta += event.position - _lookFrom;
                _lookFrom = event.position;
            }
            break;
        case PointerEvent::Phase::Up:
            _down.erase(id);
            if (_lookPointer == id) _lookPointer.reset();
            break;
    }
}

void WebInput::ReleaseAll() {
    // Works on a copy because entries are erased during the loop. Each release is reported at the
    // pointer's last known position.
    const std::map<long long, Vector2> down = _down;
    for (const auto& [id, at] : down) {
        PointerEvent event{PointerEvent::Phase::Up, at, id};
        if (_pointerHandler) _pointerHandler(event);
        _down.erase(id);
    }
    _lookPointer.reset();
    // Going through Key tells the key handler that Sprint and Action were let go; clearing _keys
    // alone would leave them marked in _held. With both Shift keys down, the first call changes
    // nothing and the second reports the release.
    for (const char* code : {"ShiftLeft", "ShiftRight", "Space", "KeyE"}) Key(code, false);
    _keys.clear();
}

void WebInput::Wheel(float amount) {
    if (_wheelHandler) _wheelHandler(_pointer, amount);
}

void WebInput::Key(const std::string& code, bool down) {
    if (down) _keys.insert(code);
    else _keys.erase(code);
    std::optional<DesktopKey> named;
    if (code == "ShiftLeft" || code == "ShiftRight") named = DesktopKey::Sprint;
    if (code == "Space" || code == "KeyE") named = DesktopKey::Action;
    if (code == "Escape") named = DesktopKey::Back;
    if (!named) return;
    // Two physical keys can share one named key. Letting go of Space while E is down leaves Action
    // held, so the comparison below finds no change and the handler is not called.
    bool held = down || (*named == DesktopKey::Sprint && (_keys.contains("ShiftLeft") || _keys.contains("ShiftRight"))) ||
                (*named == DesktopKey::Action && (_keys.contains("Space") || _keys.contains("KeyE")));
    if (_held[*named] == held) return;
    _held[*named] = held;
    if (_keyHandler) _keyHandler(*named, held);
}

float WebInput::KeyAxis(const char* negative, const char* positive, const char* negative2, const char* positive2) const {
    float value = 0;
    // Opposite keys cancel out to 0, and two keys for the same direction still give 1, not 2.
    if (_keys.contains(positive) || _keys.contains(positive2)) value += 1;
    if (_keys.contains(negative) || _keys.contains(negative2)) value -= 1;
    return value;
}

void WebInput::Apply(Input& input) {
    // Keys write an axis only while they hold it, and once more as they let go: otherwise the on-screen
    // stick and camera pad, which publish the same axes, would be zeroed every frame.
    const float axes[4] = {KeyAxis("KeyA", "KeyD", "ArrowLeft", "ArrowRight"), KeyAxis("KeyS", "KeyW", "ArrowDown", "ArrowUp"),
                           KeyAxis("KeyJ", "KeyL", "KeyJ", "KeyL") + _lookDelta.x * MouseLookScale,
                           KeyAxis("KeyK", "KeyI", "KeyK", "KeyI") + _lookDelta.y * MouseLookScale};
    // Same order as the values in axes and _written.
    const AxisId ids[4] = {Input::Horizontal, Input::Vertical, Input::MouseX, Input::MouseY};
    for (int i = 0; i < 4; ++i) {
        if (axes[i] != 0 || _written[i] != 0) input.SetAxis(ids[i], axes[i]);
        _written[i] = axes[i];
    }
    input.SetPointerPosition(_pointer);
    input.SetScreenSize(Vector2(static_cast<float>(_width), static_cast<float>(_height)));
    // The drag counts for one frame only: 30 pixels to the right add 3.0 to MouseX now, and
    // nothing next frame unless the pointer moves again.
    _lookDelta = Vector2(0, 0);
}
