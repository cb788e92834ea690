#pragma once
// A press, move or release of the mouse or one finger, and the keys the front-ends hand to the game's
// controls; positions are window pixels from the bottom-left corner, y up, like the engine's pointer.
#include "platform/math/Vector2.h"

enum class DesktopKey { Sprint, Action, Back };

struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Down;
    Vector2 position;
    long long id = 0;  // 0 for the mouse, otherwise the touch finger
};
