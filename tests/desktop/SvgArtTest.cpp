// SVG art rasterised at the size asked for, damaged art reported once, and the bundled skin whole.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "app/desktop/SvgArt.h"
#include "app/desktop/UiSkin.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "support/TestEngine.h"

namespace {
// The temporary stream closes at the end of its statement, so the text is on disk before the path
// is handed back to be loaded.
std::string Write(const std::filesystem::path& folder, const std::string& name, const std::string& text) {
    std::filesystem::path file = folder / name;
    std::ofstream(file) << text;
    return file.string();
}

// Counts error lines that contain the file's path, so errors gathered from earlier files in the
// same engine do not disturb the count.
int ErrorsNaming(const TestEngine& engine, const std::string& file) {
    int count = 0;
    for (const std::string& line : engine.Errors()) count += line.find(file) != std::string::npos;
    return count;
}

TEST(SvgArt, DrawsAtTheSizeAskedWithStraightAlpha) {
    TestEngine engine;
    std::string file = Write(engine.DataFolder(), "halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"
        width="20" height="10" viewBox="0 0 20 10">
      <rect x="0" y="0" width="10" height="10" fill="#FF0000"/>
      <rect x="10" y="0" width="10" height="10" fill="#0000FF" fill-opacity="0.5"/></svg>)");
    float width = 0, height = 0;
    std::string error;
    ASSERT_TRUE(SvgArt::NaturalSize(file, width, height, error)) << error;
    EXPECT_EQ(width, 20);
    EXPECT_EQ(height, 10);
    std::vector<uint8_t> rgba;
    // The art is 20 by 10, so 80 by 40 scales it by four and the two colours meet at column 40.
    // Columns 20 and 60 of row 20 lie well inside their halves, away from the blended edge.
    ASSERT_TRUE(SvgArt::Rasterise(file, 80, 40, rgba));
    ASSERT_EQ(rgba.size(), 80u * 40 * 4);
    const uint8_t* left = &rgba[(20 * 80 + 20) * 4];
    const uint8_t* right = &rgba[(20 * 80 + 60) * 4];
    EXPECT_EQ((std::vector<int>{left[0], left[1], left[2], left[3]}), (std::vector<int>{255, 0, 0, 255}));
    // With alpha multiplied in, half-opaque blue would read about 128 here instead of 255.
    EXPECT_EQ(right[2], 255) << "blue kept whole, not darkened by its alpha";
    EXPECT_NEAR(right[3], 128, 2);
    EXPECT_TRUE(engine.Errors().empty());
}

TEST(SvgArt, DamagedArtGivesOneErrorNamingTheFile) {
    TestEngine engine;
    // Three ways to fail: text that ends inside an attribute, a well-formed picture with no size
    // or content, and a path where nothing was written.
    std::string cut = Write(engine.DataFolder(), "cut.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2)");
    std::string sizeless = Write(engine.DataFolder(), "sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
    std::string missing = (engine.DataFolder() / "missing.svg").string();
    for (const std::string& file : {cut, sizeless, missing}) {
        std::vector<uint8_t> rgba;
        EXPECT_FALSE(SvgArt::Rasterise(file, 32, 32, rgba)) << file;
        EXPECT_TRUE(rgba.empty()) << file;
        EXPECT_EQ(ErrorsNaming(engine, file), 1) << file;
    }
    // The loop proves one error per file; this total proves that no further error was logged that
    // names none of them.
    EXPECT_EQ(engine.Errors().size(), 3u);
}

TEST(UiSkin, ASkinThatCannotBeReadLeavesWidgetsFlatWithOneError) {
    TestEngine engine;
    // The first case is broken JSON. The others parse, but name a style that is not defined, give
    // a style no art, leave a widget entry empty, or name an undefined style for buttons.
    const std::pair<const char*, const char*> cases[] = {
        {"broken.json", R"({"styles": )"},
        {"unknown-style.json", R"({"styles": {}, "widgets": {"Frame": {"style": "panel"}}})"},
        {"no-art.json", R"({"styles": {"panel": {"border": 3}}})"},
        {"empty-entry.json", R"({"widgets": {"Frame": {}}})"},
        {"unknown-buttons.json", R"({"buttons": "button"})"},
    };
    for (auto [name, text] : cases) {
        std::string file = Write(engine.DataFolder(), name, text);
        // A new skin for each case, so a style name left from an earlier load cannot hide or cause
        // a failure.
        UiSkin skin;
        EXPECT_FALSE(skin.Load(file)) << name;
        EXPECT_EQ(ErrorsNaming(engine, file), 1) << name;
        EXPECT_TRUE(skin.ButtonStyle().empty()) << name;
    }
}

// Every picture the bundled skin names draws, so no widget of the game falls back to flat.
TEST(UiSkin, TheBundledSkinAndAllItsArtLoad) {
    TestEngine engine;
    UiSkin skin;
    ASSERT_TRUE(skin.Load(RECESS_TEST_CONTENT "/ui/skin.json"));
    EXPECT_NE(skin.StyleNamed(skin.ButtonStyle()), nullptr);
    std::vector<std::string> files = skin.Files();
    EXPECT_FALSE(files.empty());
    for (const std::string& file : files) {
        std::vector<uint8_t> rgba;
        // The two literals join at compile time before the file name is added, which works only
        // while RECESS_TEST_CONTENT is a string literal.
        EXPECT_TRUE(SvgArt::Rasterise(RECESS_TEST_CONTENT "/" + file, 64, 64, rgba)) << file;
        int shown = 0;
        // Starting at 3 and stepping by 4 visits the alpha bytes. More than 204 of the 4096
        // pixels, about a twentieth, must have alpha above 40, so a picture that parses but draws
        // next to nothing still fails.
        for (size_t i = 3; i < rgba.size(); i += 4) shown += rgba[i] > 40;
        EXPECT_GT(shown, 64 * 64 / 20) << file << " shows something";
    }
    EXPECT_TRUE(engine.Errors().empty());
}
// One "Close" button name serves pop-ups where it means OK and one where it means No.
TEST(UiSkin, TheLongestEndOfAPathTheSkinNamesWins) {
    TestEngine engine;
    engine.WriteSceneTable({"Screen"});
    engine.WriteContent("scenes/Screen.json", R"({"nodes": []})");
    ASSERT_TRUE(engine.Start());
    std::string file = Write(engine.DataFolder(), "skin.json", R"({"widgets": {
        "Close": {"icon": "cross.svg"}, "Frame/Close": {"icon": "ok.svg"},
        "Exit/Frame/Close": {"icon": "cross.svg", "tint": true}, "Bar/Fill": {"art": "bar.svg"}}})");
    UiSkin skin;
    ASSERT_TRUE(skin.Load(file));
    // Builds a fresh chain of nodes for the path and returns the last one. The same names occur in
    // several cases, so the returned pointer is used rather than a lookup by name, which could
    // find a node of another case.
    auto nodeAt = [&](const std::string& path) {
        SceneNode* parent = nullptr;
        for (size_t start = 0; start <= path.size();) {
            // After the last slash find gives npos, which min cuts to the path's length. For
            // "Bar/Fill" the pieces are 0 to 3 and 4 to 8; start then becomes 9 and the loop ends.
            size_t end = std::min(path.find('/', start), path.size());
            SceneNode* node = engine->Scenes().CreateNode(path.substr(start, end - start));
            if (parent) node->SetParent(parent);
            parent = node;
            start = end + 1;
        }
        return parent;
    };
    // The names of a key must be adjacent and end the path: "Frame/Exit/Close" does not match
    // "Frame/Close" and falls back to "Close", while "Exit/Frame" and "Fill" match no key at all.
    const std::pair<const char*, const char*> cases[] = {
        {"Close", "cross.svg"},
        {"Frame/Close", "ok.svg"},
        {"Navigator/Setting/Frame/Close", "ok.svg"},
        {"Navigator/Exit/Frame/Close", "cross.svg"},
        {"Exit/Close", "cross.svg"},
        {"Frame/Exit/Close", "cross.svg"},
        {"Exit/Frame", ""},
        {"Bar/Fill", "bar.svg"},
        {"Fill", ""},
    };
    for (auto [path, shown] : cases) {
        const UiSkin::Entry* entry = skin.For(*nodeAt(path));
        // An entry in this skin sets either an icon or art, so joining the two gives whichever it
        // has; a path without an entry gives an empty string.
        std::string got = entry ? entry->icon + entry->art : "";
        EXPECT_EQ(got, shown) << path;
    }
    // "Close" and "Exit/Frame/Close" show the same picture, so the tint is what tells which of
    // them was chosen.
    EXPECT_TRUE(skin.For(*nodeAt("Exit/Frame/Close"))->tint) << "the three-name entry, not the two-name one";
}

// A button that says OK or Yes wears the tick, one that says No the cross: every pop-up and menu
// button of the start-up and menu scenes, whether it is showing or not.
TEST(UiSkin, EveryButtonWearsTheIconOfWhatItSays) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    engine.Seconds(4);
    UiSkin skin;
    ASSERT_TRUE(skin.Load(RECESS_TEST_CONTENT "/ui/skin.json"));
    std::map<std::string, int> checked;
    engine->Scenes().ForEachNode([&](SceneNode& node) {
        SceneNode* label = nullptr;
        for (SceneNode* child : node.Children())
            if (child->Name() == "Label") label = child;
        if (!node.GetComponent<Button>() || !label || !label->GetComponent<TextLabel>()) return;
        std::string text = label->GetComponent<TextLabel>()->Text();
        const UiSkin::Entry* entry = skin.For(node);
        std::string icon = entry ? entry->icon : "";
        if (text == "OK" || text == "Yes") {
            EXPECT_EQ(icon, "ui/icons/ok.svg") << node.Name() << " says " << text;
        } else if (text == "No") {
            EXPECT_EQ(icon, "ui/icons/cross.svg") << node.Name() << " says " << text;
        }
        // Buttons are tallied under their grandparent's name, as Exit for Exit/Frame/Close, or
        // under their own name when they sit too high in the tree. The tally counts labelled
        // buttons whatever they say.
        ++checked[node.Parent() && node.Parent()->Parent() ? node.Parent()->Parent()->Name() : node.Name()];
    });
    // Without this check the test would pass if the walk met no buttons. Indexing the map with a
    // name that was not tallied gives 0, which fails.
    for (const char* popUp : {"Setting", "Exit", "ModeLocked", "CoinsStore"})
        EXPECT_GT(checked[popUp], 0) << popUp << " was looked at";
}
}  // namespace
#endif
