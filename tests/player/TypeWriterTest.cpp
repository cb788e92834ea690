/*
 * Checks that the typewriter adds one whole character at a time, even where a character takes
 * several bytes in UTF-8.
 */
#include "player/TypeDialouge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/ui/TextLabel.h"
#include "support/TestEngine.h"

namespace {
TEST(TypeWriter, TypesWholeCharactersOfTextBeyondAscii) {
    TestEngine engine;
    engine.WriteSceneTable({"Empty"});
    engine.WriteContent("scenes/Empty.json", R"({"nodes": []})");
    ASSERT_TRUE(engine.Start());
    SceneNode* node = engine->Scenes().CreateNode("Typer");
    auto* label = node->AddComponent<TextLabel>();
    auto* typer = node->AddComponent<TypeDialouge>();
    // Typing waits for StartTypeWriter, so the label and the text are in place before the first
    // character.
    typer->autoStart = false;
    typer->txt = label;
    typer->dialogue = "Très €\xF0\x9F\x98\x80!";
    typer->StartTypeWriter();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60; ++frame) {
        engine.Frames(1);
        // Repeated frames with the same text count once. Two characters typed within one frame
        // would leave a gap in the list and fail the comparison.
        if (!label->Text().empty() && (shown.empty() || shown.back() != label->Text())) shown.push_back(label->Text());
    }
    // Eight steps for 14 bytes: the last but one adds a four-byte sequence in one go.
    const std::vector<std::string> expected = {"T", "Tr", "Trè", "Très", "Très ", "Très €", "Très €\xF0\x9F\x98\x80",
                                               "Très €\xF0\x9F\x98\x80!"};
    EXPECT_EQ(shown, expected);
}
}  // namespace
