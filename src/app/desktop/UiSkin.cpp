/*
 * Reads a JSON skin into named styles and widget entries and answers which entry fits a scene
 * node. Load checks the whole file against itself before keeping any of it, so the lookups see
 * either a complete skin or an empty one. For then matches a node by its name and its parents'
 * names against the widget keys, walking no further up than the longest key needs.
 */
#include "app/desktop/UiSkin.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"

using json = nlohmann::json;

// Clears the old skin first, so a failed load leaves an empty one rather than the previous. False
// comes with one logged line, about the first problem found.
bool UiSkin::Load(const std::filesystem::path& file) {
    _styles.clear();
    _widgets.clear();
    _buttonStyle.clear();
    _longestPath = 0;
    std::ifstream in(file);
    // Parsing is told not to throw, so bad JSON comes back as a discarded value tested below, and
    // to accept comments in the file.
    json skin = json::parse(in, nullptr, false, true);
    if (!in.is_open() || skin.is_discarded() || !skin.is_object()) {
        Debug::LogError("desktop: cannot read the skin " + file.string() + "; widgets are drawn flat");
        return false;
    }
    // Gives an empty string for a missing key, a value that is no string, or an object that is
    // none, so the checks below need only test for empty.
    auto text = [](const json& object, const char* key) {
        auto found = object.find(key);
        return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    std::map<std::string, Style> styles;
    std::map<std::string, Entry> widgets;
    std::string problem;
    if (auto found = skin.find("styles"); found != skin.end() && found->is_object()) {
        for (auto& [name, style] : found->items()) {
            // A missing border reads as null, which is not a number, and is refused along with a
            // border of the wrong type.
            if (!style.is_object() || text(style, "art").empty() || !style.value("border", json()).is_number()) {
                problem = "styles/" + name + " needs an \"art\" and a \"border\"";
                break;
            }
            styles[name] = {text(style, "art"), text(style, "overlay"), style["border"].get<float>()};
        }
    }
    if (auto found = skin.find("widgets"); problem.empty() && found != skin.end() && found->is_object()) {
        for (auto& [name, entry] : found->items()) {
            // The is_object test has to come before value(), which throws on anything else; such
            // an entry is refused just below.
            Entry e{text(entry, "style"), text(entry, "art"), text(entry, "icon"),
                    entry.is_object() && entry.value("tint", false)};
            if (!entry.is_object() || (e.style.empty() && e.art.empty() && e.icon.empty())) {
                problem = "widgets/" + name + " needs a \"style\", an \"art\" or an \"icon\"";
                break;
            }
            // Checked after the styles were read, so a style name kept in an entry can later be
            // resolved by StyleNamed.
            if (!e.style.empty() && !styles.count(e.style)) {
                problem = "widgets/" + name + " names the unknown style \"" + e.style + "\"";
                break;
            }
            widgets[name] = e;
        }
    }
    std::string buttons = text(skin, "buttons");
    if (problem.empty() && !buttons.empty() && !styles.count(buttons))
        problem = "\"buttons\" names the unknown style \"" + buttons + "\"";
    if (!problem.empty()) {
        Debug::LogError("desktop: the skin " + file.string() + ": " + problem + "; widgets are drawn flat");
        return false;
    }
    // Reached only without a problem; until here the results were kept in locals.
    _styles = std::move(styles);
    _widgets = std::move(widgets);
    _buttonStyle = buttons;
    // A key has one name more than it has slashes: "Exit/Frame/Close" counts 3. This bounds the
    // walk in For.
    for (const auto& [name, entry] : _widgets)
        _longestPath = std::max(_longestPath, static_cast<size_t>(std::count(name.begin(), name.end(), '/')) + 1);
    return true;
}

// The set drops files shared by several styles or widgets and makes the result sorted.
std::vector<std::string> UiSkin::Files() const {
    std::set<std::string> files;
    for (const auto& [name, style] : _styles) {
        files.insert(style.art);
        if (!style.overlay.empty()) files.insert(style.overlay);
    }
    for (const auto& [name, entry] : _widgets) {
        if (!entry.art.empty()) files.insert(entry.art);
        if (!entry.icon.empty()) files.insert(entry.icon);
    }
    return {files.begin(), files.end()};
}

const UiSkin::Style* UiSkin::StyleNamed(const std::string& name) const {
    auto found = _styles.find(name);
    return found == _styles.end() ? nullptr : &found->second;
}

const UiSkin::Entry* UiSkin::For(const SceneNode& node) const {
    // The pop-ups' shared "Close" button is an OK in most of them and a No in one: a longer path
    // end tells them apart.
    const Entry* entry = nullptr;
    std::string key = node.Name();
    const SceneNode* up = &node;
    // Tries "Close", then "Frame/Close", then "Exit/Frame/Close". A later hit replaces an earlier
    // one, so the longest match wins, and a miss in between does not end the search. With no
    // widgets the limit is 0 and the result null.
    for (size_t names = 1; names <= _longestPath; ++names) {
        if (auto found = _widgets.find(key); found != _widgets.end()) entry = &found->second;
        up = up->Parent();
        if (!up) break;
        key = up->Name() + "/" + key;
    }
    return entry;
}
