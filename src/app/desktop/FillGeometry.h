#pragma once
// The triangles that show a filled image's share: a strip growing from one edge, or a sector
// sweeping round the centre from one side, each corner with the picture's coordinates.
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"

class FillGeometry {
public:
    struct Corner {
        Vector2 position;  // reference pixels
        Vector2 uv;        // u from the left, v from the top row
    };

    // Three corners per triangle; none when nothing shows.
    static std::vector<Corner> Triangles(const Rect& area, Image::FillMethod method, int origin, bool clockwise,
                                         float amount);
};
