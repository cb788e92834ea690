/*
 * Collects SDL events between frames and hands the result to the engine in Apply. Keys are kept as
 * a held state that lasts across frames, while look movement adds up and is spent by one Apply.
 * Each pointer event is offered to the pointer handler first, and a press it declines may start
 * the single drag that steers the camera.
 */
#include "app/desktop/DesktopInput.h"

#include <algorithm>

#include "platform/base/Input.h"

void DesktopInput::SetWindowSize(int width, int height) {
    // At least 1 pixel a side, so a window reported as 0 by 0 never gives the engine an empty
    // screen.
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

void DesktopInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so holding a key counts as one press.
            if (!event.key.repeat) Key(event.key.keysym.sym, true);
            break;
        case SDL_KEYUP: Key(event.key.keysym.sym, false); break;
        // Touches also arrive as fingers; the mouse copies SDL makes of them are dropped.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Pointer(PointerEvent::Phase::Down, event.button.x, event.button.y, 0);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Pointer(PointerEvent::Phase::Up, event.button.x, event.button.y, 0);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Pointer(PointerEvent::Phase::Move, event.motion.x, event.motion.y, 0);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID && event.wheel.y != 0 && _wheelHandler) {
                float amount = static_cast<float>(event.wheel.y);
                // SDL reports flipped scrolling with the sign reversed; negating it restores
                // positive as away from the user.
                if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
                _wheelHandler(_pointer, amount);
            }
            break;
        case SDL_FINGERDOWN:
            // SDL gives finger positions as shares of the window: 0.25 across 1280 pixels is 320.
            // Ids are moved up by one because the mouse uses 0, which a finger's id could also be.
            Pointer(PointerEvent::Phase::Down, event.tfinger.x * _width, event.tfinger.y * _height,
                    event.tfinger.fingerId + 1);
            break;
        case SDL_FINGERUP:
            Pointer(PointerEvent::Phase::Up, event.tfinger.x * _width, event.tfinger.y * _height,
                    event.tfinger.fingerId + 1);
            break;
        case SDL_FINGERMOTION:
            Pointer(PointerEvent::Phase::Move, event.tfinger.x * _width, event.tfinger.y * _height,
                    event.tfinger.fingerId + 1);
            break;
        default: break;
    }
}

void DesktopInput::Pointer(PointerEvent::Phase phase, float x, float y, long long id) {
    // SDL counts y down from the top; at a height of 720, y 100 becomes 620.
    PointerEvent event{phase, Vector2(x, static_cast<float>(_height) - y), id};
    _pointer = event.position;
    bool taken = _pointerHandler && _pointerHandler(event);
    switch (phase) {
        case PointerEvent::Phase::Down:
            _lastPress = event.position;
            // One drag steers at a time; a second finger is ignored for looking until the first
            // lifts.
            if (!taken && !_lookPointer && event.position.x >= _width / 2.0f) {
                _lookPointer = id;
                _lookFrom = event.position;
            }
            break;
        case PointerEvent::Phase::Move:
            if (_lookPointer == id) {
                // Several moves can arrive within a frame, so each adds only its distance from the
                // one before.
                _lookDelta += event.position - _lookFrom;
                _lookFrom = event.position;
            }
            break;
        case PointerEvent::Phase::Up:
            _lastRelease = event.position;
            if (_lookPointer == id) _lookPointer.reset();
            break;
    }
}

void DesktopInput::Key(SDL_Keycode key, bool down) {
    // Recorded before the check below, which reads the state of both keys of a pair.
    _keys[key] = down;
    std::optional<DesktopKey> named;
    if (key == SDLK_LSHIFT || key == SDLK_RSHIFT) named = DesktopKey::Sprint;
    if (key == SDLK_SPACE || key == SDLK_e) named = DesktopKey::Action;
    if (key == SDLK_ESCAPE) named = DesktopKey::Back;
    if (!named) return;
    // Letting go of one Shift while the other is down keeps Sprint held; the same goes for Space
    // and E.
    bool held = down || (*named == DesktopKey::Sprint && (_keys[SDLK_LSHIFT] || _keys[SDLK_RSHIFT])) ||
                (*named == DesktopKey::Action && (_keys[SDLK_SPACE] || _keys[SDLK_e]));
    // Only changes reach the handler: pressing E while Space is down sends no second press.
    if (_held[*named] == held) return;
    _held[*named] = held;
    if (_keyHandler) _keyHandler(*named, held);
}

bool DesktopInput::Held(DesktopKey key) const {
    auto it = _held.find(key);
    return it != _held.end() && it->second;
}

float DesktopInput::KeyAxis(SDL_Keycode negative, SDL_Keycode positive, SDL_Keycode negative2,
                            SDL_Keycode positive2) const {
    auto down = [this](SDL_Keycode key) {
        auto it = _keys.find(key);
        return it != _keys.end() && it->second;
    };
    // Opposite keys cancel to 0, and two keys for the same direction still give 1.
    float value = 0;
    if (down(positive) || down(positive2)) value += 1;
    if (down(negative) || down(negative2)) value -= 1;
    return value;
}

void DesktopInput::Apply(Input& input) {
    input.SetAxis(Input::Horizontal, KeyAxis(SDLK_a, SDLK_d, SDLK_LEFT, SDLK_RIGHT));
    input.SetAxis(Input::Vertical, KeyAxis(SDLK_s, SDLK_w, SDLK_DOWN, SDLK_UP));
    // J and L are passed twice because they have no alternative keys. A drag of 30 pixels adds 3,
    // so this axis can go beyond 1.
    input.SetAxis(Input::MouseX, KeyAxis(SDLK_j, SDLK_l, SDLK_j, SDLK_l) + _lookDelta.x * MouseLookScale);
    input.SetAxis(Input::MouseY, KeyAxis(SDLK_k, SDLK_i, SDLK_k, SDLK_i) + _lookDelta.y * MouseLookScale);
    input.SetPointerPosition(_pointer);
    input.SetScreenSize(Vector2(static_cast<float>(_width), static_cast<float>(_height)));
    // Cleared once used, or the camera would keep turning after the drag stops.
    _lookDelta = Vector2(0, 0);
}
