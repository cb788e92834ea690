/*
 * Turns a string into positioned lines inside a rectangle whose y axis points up. Arrange has
 * Lines break the text, and for a best-fit label tries smaller sizes until Fits accepts one, or
 * falls back to Ellipsize at the least size. It then places the block vertically and each line
 * horizontally. Sizes and widths come from the font, so nothing is laid out until the font is
 * loaded.
 */
#include "app/desktop/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/desktop/UiFont.h"

namespace {
// A negative width tells Lines to break only at newlines.
constexpr float NoWidth = -1;

bool Fits(const UiFont& font, const std::vector<std::string>& lines, float size, const Rect& area) {
    // The gaps between baselines count one fewer than the lines: three lines with line height 20,
    // ascent 16 and descent 4 need 40 + 20 = 60. The half pixel of slack below absorbs rounding.
    float height = font.LineHeight(size) * static_cast<float>(lines.size() - 1) + font.Ascent(size) + font.Descent(size);
    if (height > area.height + 0.5f) return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return font.Width(line, size) <= area.width + 0.5f; });
}
// The lines the area holds at this size, at least one.
size_t LinesHeld(const UiFont& font, float size, const Rect& area) {
    float room = area.height + 0.5f - font.Ascent(size) - font.Descent(size);
    if (room < 0) return 1;
    // The reverse of the height sum in Fits: with those same metrics an area 50 high leaves 30.5
    // of room, which holds one further line, so two in all.
    return static_cast<size_t>(room / font.LineHeight(size)) + 1;
}

// Removes one whole UTF-8 character, trailing bytes first and then the lead byte, so a cut never
// leaves half a character.
void DropLastCharacter(std::string& line) {
    while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) line.pop_back();
    if (!line.empty()) line.pop_back();
}

// Lines past the area's height are left out and the last one kept, like any line wider than the
// area, ends in an ellipsis where it is cut.
void Ellipsize(const UiFont& font, std::vector<std::string>& lines, float size, const Rect& area) {
    static const std::string ellipsis = "\xE2\x80\xA6";
    size_t held = LinesHeld(font, size, area);
    bool cutShort = lines.size() > held;
    if (cutShort) lines.resize(held);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string& line = lines[i];
        bool wide = font.Width(line, size) > area.width + 0.5f;
        // Lines that fit stay as they are, except the last one kept when others were dropped: it
        // gets an ellipsis to show that text is missing.
        if (!wide && !(cutShort && i + 1 == lines.size())) continue;
        while (!line.empty() && font.Width(line + ellipsis, size) > area.width + 0.5f) DropLastCharacter(line);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        // If not even one character fits beside it, the line is the ellipsis alone, however narrow
        // the area.
        line += ellipsis;
    }
}
}  // namespace

// Returns at least one line, and an empty paragraph keeps an empty line: "a\n" gives "a" and "".
std::vector<std::string> TextLayout::Lines(const UiFont& font, const std::string& text, float size, float width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (width < 0) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            size_t at = 0;
            while (at <= paragraph.size()) {
                size_t space = paragraph.find(' ', at);
                std::string word = paragraph.substr(at, space == std::string::npos ? std::string::npos : space - at);
                std::string longer = line.empty() ? word : line + " " + word;
                // Only a line that already has text can be closed here, so a word wider than the
                // limit is placed whole instead of looping or adding an empty line before it.
                if (!line.empty() && font.Width(longer, size) > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = longer;
                }
                if (space == std::string::npos) break;
                at = space + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

TextLayout::Result TextLayout::Arrange(const UiFont& font, const std::string& text, const Rect& area, float size,
                                       const Options& options) {
    Result result;
    // Size 0 and no lines mean there is nothing to draw.
    if (!font.Loaded() || text.empty() || size <= 0) return result;
    float width = options.wrap ? area.width : NoWidth;
    std::vector<std::string> lines = Lines(font, text, size, width);
    if (options.bestFit && !Fits(font, lines, size, area)) {
        // A least size above the authored one must not enlarge the text.
        float floor = std::min(options.minSize, size);
        bool found = false;
        // Whole pixel sizes, largest first: a little smaller on the authored lines, then wrapped.
        for (auto [wrap, least] : {std::pair{NoWidth, std::max(floor, size * 0.7f)}, std::pair{width, floor}}) {
            // Size 24.5 with a least size of 14 tries 24 down to 18 unwrapped, since 70% is 17.15,
            // then 24 down to 14 wrapped. With wrapping off, the second pass just continues
            // unwrapped to smaller sizes.
            for (float s = std::floor(size); s >= least && !found; s -= 1) {
                std::vector<std::string> tried = Lines(font, text, s, wrap);
                if (Fits(font, tried, s, area)) {
                    size = s;
                    lines = std::move(tried);
                    found = true;
                }
            }
        }
        // Only best-fit labels get here; other text keeps its size and may run past the area.
        if (!found) {
            size = floor;
            lines = Lines(font, text, size, width);
            Ellipsize(font, lines, size, area);
        }
    }
    result.size = size;
    float lineHeight = font.LineHeight(size);
    float block = lineHeight * static_cast<float>(lines.size() - 1) + font.Ascent(size) + font.Descent(size);
    // The top edge of the block: in an area from 0 to 100, a block 60 high centred in the middle
    // starts at 80 and ends at 20.
    float top = options.vertical == VerticalAlign::Top      ? area.YMax()
                : options.vertical == VerticalAlign::Bottom ? area.y + block
                                                            : area.y + (area.height + block) / 2;
    float baseline = top - font.Ascent(size);
    for (std::string& line : lines) {
        float lineWidth = font.Width(line, size);
        float left = options.horizontal == HorizontalAlign::Left    ? area.x
                     : options.horizontal == HorizontalAlign::Right ? area.XMax() - lineWidth
                                                                    : area.x + (area.width - lineWidth) / 2;
        result.lines.push_back({std::move(line), left, baseline, lineWidth});
        // With y up, the next line lies at a smaller y.
        baseline -= lineHeight;
    }
    return result;
}
