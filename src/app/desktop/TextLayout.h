#pragma once
// Lays a label's text out in its rectangle: lines broken at "\n" and, when wrapping, at spaces so
// each fits the width; the block aligned horizontally and vertically; and, for a best-fit label, the
// largest size no greater than the authored one at which the text fits: first on its own lines down
// to 70% of the size, then wrapped down to the least size; text that does not fit even then is cut
// with an ellipsis (the lines the height holds, each no wider than the area).
#include <string>
#include <vector>

#include "platform/ui/Rect.h"

class UiFont;

class TextLayout {
public:
    enum class HorizontalAlign { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    struct Options {
        HorizontalAlign horizontal = HorizontalAlign::Center;
        VerticalAlign vertical = VerticalAlign::Middle;
        bool wrap = true;
        bool bestFit = false;
        float minSize = 14;
    };
    struct Line {
        std::string text;
        float left = 0;      // reference pixels
        float baseline = 0;  // reference pixels, y up
        float width = 0;
    };
    struct Result {
        float size = 0;
        std::vector<Line> lines;
    };

    static Result Arrange(const UiFont& font, const std::string& text, const Rect& area, float size,
                          const Options& options);
    // The lines of the text at this size; with a width, words move to a new line where they would
    // pass it (a word longer than the width keeps a line of its own).
    static std::vector<std::string> Lines(const UiFont& font, const std::string& text, float size, float width);
};
