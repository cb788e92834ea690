#pragma once
// A component that places its node by a 2D anchored position (a UI rectangle): what moves such a
// node, an animated pose for one, moves it through this as well as through the node's transform.
#include "platform/math/Vector2.h"

class AnchoredPlacement {
public:
    virtual void SetAnchoredPosition(const Vector2& position) = 0;

protected:
    ~AnchoredPlacement() = default;
};
