#pragma once
// The art the widget layer lays over the scenes' plain widgets, read from content/ui/skin.json:
// bordered styles (an SVG cut in nine, tinted by the widget's colour), the style every button
// without a picture wears, and per widget (by node name, or by the end of its path such as
// "Timer/Fill" or "Exit/Frame/Close") a style, a whole picture drawn with its aspect kept, or an
// icon laid over it.
// A skin that cannot be read leaves every widget flat, with one error line naming the file.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class SceneNode;

class UiSkin {
public:
    struct Style {
        std::string art;      // path under the content folder
        std::string overlay;  // drawn over it untinted (light and gloss the tint would darken)
        float border = 0;  // in the art's units, drawn as as many reference pixels
    };
    struct Entry {
        std::string style;  // a style's name
        std::string art;    // drawn whole over the rectangle, aspect kept, in its own colours
        std::string icon;   // drawn over the widget in its own colours
        bool tint = false;  // art and icon take the widget's colour too
    };

    bool Load(const std::filesystem::path& file);
    const Style* StyleNamed(const std::string& name) const;
    // The entry for this node: the longest end of its path the skin names (its name alone is the
    // shortest); null for none.
    const Entry* For(const SceneNode& node) const;
    const std::string& ButtonStyle() const { return _buttonStyle; }
    // Every art file the skin names, once each.
    std::vector<std::string> Files() const;

private:
    std::map<std::string, Style> _styles;
    std::map<std::string, Entry> _widgets;
    std::string _buttonStyle;
    size_t _longestPath = 0;  // names in the longest widget key
};
