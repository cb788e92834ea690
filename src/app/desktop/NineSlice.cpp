/*
 * Works out matching screen and picture rectangles for a bordered image, without drawing anything.
 * Pieces builds the grid, and Clipped can then trim its result to show only part of it.
 */
#include "app/desktop/NineSlice.h"

#include <algorithm>

namespace {
// Both borders of one axis, shrunk together when they do not fit the length.
void Fit(float& low, float& high, float length) {
    // Borders of 30 and 10 on a length of 20 sum to 40, so both are halved to 15 and 5 and meet
    // exactly.
    float sum = low + high;
    if (sum > length && sum > 0) {
        low *= length / sum;
        high *= length / sum;
    }
}
}  // namespace

std::vector<NineSlice::Piece> NineSlice::Pieces(const Rect& area, Border border, const Border& art) {
    std::vector<Piece> pieces;
    if (area.width <= 0 || area.height <= 0) return pieces;
    Fit(border.left, border.right, area.width);
    Fit(border.bottom, border.top, area.height);
    float xs[4] = {area.x, area.x + border.left, area.XMax() - border.right, area.XMax()};
    float ys[4] = {area.y, area.y + border.bottom, area.YMax() - border.top, area.YMax()};
    float us[4] = {0, art.left, 1 - art.right, 1};
    // With bottom and top shares of 0.25 this is 1, 0.75, 0.25, 0, so each uv height comes out
    // negative: v falls as y rises.
    float vs[4] = {1, 1 - art.bottom, art.top, 0};  // v runs from the top row down
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect piece(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            // A zero border gives an empty row or column, so a picture without borders yields one
            // piece.
            if (piece.width <= 0 || piece.height <= 0) continue;
            pieces.push_back({piece, Rect(us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row])});
        }
    }
    return pieces;
}

std::vector<NineSlice::Piece> NineSlice::Clipped(const std::vector<Piece>& pieces, const Rect& clip) {
    std::vector<Piece> out;
    for (const Piece& p : pieces) {
        float x0 = std::max(p.area.x, clip.x), x1 = std::min(p.area.XMax(), clip.XMax());
        float y0 = std::max(p.area.y, clip.y), y1 = std::min(p.area.YMax(), clip.YMax());
        if (x1 <= x0 || y1 <= y0) continue;
        // The overlap test above has ruled out a zero width or height here. For a piece at x 10,
        // width 20, with u from 0 to 0.5, a cut at x 20 gives u = 0.25.
        auto u = [&](float x) { return p.uv.x + p.uv.width * (x - p.area.x) / p.area.width; };
        auto v = [&](float y) { return p.uv.y + p.uv.height * (y - p.area.y) / p.area.height; };
        out.push_back({Rect(x0, y0, x1 - x0, y1 - y0), Rect(u(x0), v(y0), u(x1) - u(x0), v(y1) - v(y0))});
    }
    return out;
}
