#pragma once
// Cuts a bordered picture into up to nine pieces so its corners keep their size, its edges stretch
// along one axis and its middle along both, whatever the rectangle. Borders wider than the
// rectangle shrink in proportion so the corners meet.
#include <vector>

#include "platform/ui/Rect.h"

class NineSlice {
public:
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    // uv as UiPainter takes it: left, bottom, width, height, with v = 0 the picture's top row.
    struct Piece {
        Rect area;
        Rect uv;
    };

    // border: on screen, in reference pixels; art: the same borders as shares of the picture (0..1).
    static std::vector<Piece> Pieces(const Rect& area, Border border, const Border& art);
    // The pieces cut to a clip rectangle, their uv cut in step (for a bordered bar's fill).
    static std::vector<Piece> Clipped(const std::vector<Piece>& pieces, const Rect& clip);
};
