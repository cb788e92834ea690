// Widgets the bundled content places, reached as a player does: the profile in a level, the
// dance hall's own music, and the settings volume bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiInput.h"
#include "support/TestEngine.h"
#include "ui/SharedUI.h"

namespace {

// Runs the game inside the test process, without a script, so the tests can read live nodes and
// components. GoogleTest builds a new fixture for each test, and with it a new engine.
class SharedWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.Start());
        // Both preferences are set before any game time passes, so they are in place when the
        // opening is played through to the main menu.
        engine->Prefs().SetInt("StartingCutScene", 1);
        engine->Prefs().SetInt("Tutorial", 1);
        engine.Seconds(3.5);
        ASSERT_TRUE(SharedUI::Instance && SharedUI::Instance->GetActiveMenu("MainMenu"));
    }

    // Finds the active node with this name, counting matches from 0 in the order the scene visits
    // them. Hidden and destroyed nodes are skipped, and an index past the last match gives null.
    SceneNode* Active(const std::string& name, int index = 0) {
        std::vector<SceneNode*> found;
        engine->Scenes().ForEachNode([&](SceneNode& node) {
            if (!node.IsDestroyed() && node.ActiveInHierarchy() && node.Name() == name) found.push_back(&node);
        });
        return index < static_cast<int>(found.size()) ? found[index] : nullptr;
    }

    // Taps a visible node and runs one frame so that the game can react. A failed assertion here
    // leaves only this helper, and the calling test carries on.
    void Tap(const std::string& name, int index = 0) {
        SceneNode* node = Active(name, index);
        ASSERT_NE(node, nullptr) << name;
        UiInput::Of(*engine).Tap(*node);
        engine.Frames(1);
    }

    // Chapter `mode + 1`, level `level + 1`, from the main menu to the HUD (or to its objectives).
    void PlayLevel(int mode, int level, bool pressOk = true) {
        // Unlocks just enough levels: index 3 needs four. Chapters after the first also need their
        // own flag, set on the next line, before the menu is tapped.
        engine->Prefs().SetInt("mode" + std::to_string(mode) + "_UnlockLevel", level + 1);
        if (mode > 0) engine->Prefs().SetInt("mode" + std::to_string(mode), 1);
        Tap("Chapter " + std::to_string(mode + 1));
        Tap("Play");
        // The level buttons share one name, so the zero-based level index picks among them.
        Tap("Render", level);
        engine.Seconds(5);
        if (!pressOk) return;
        Tap("OK");
        engine.Frames(2);
        ASSERT_TRUE(SharedUI::Instance->GetActiveMenu("HUD"));
    }

    std::string Label(SceneNode* profile, const char* child) {
        SceneNode* node = profile ? profile->Find(child) : nullptr;
        TextLabel* label = node ? node->GetComponent<TextLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }

    TestEngine engine{TestEngine::Options{.bundledContent = true}};
};

// The card shows the level on its objectives screen and stays out of the way during play.
TEST_F(SharedWidgets, TheProfileInALevelShowsItsChapterAndLevelOnlyOnTheObjectivesScreen) {
    PlayLevel(1, 3, false);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Cafeteria");
    SceneNode* profile = Active("PlayerProfile");
    ASSERT_NE(profile, nullptr) << "the objectives screen shows the profile";
    EXPECT_EQ(Label(profile, "Chapter"), "Chapter 2");
    EXPECT_EQ(Label(profile, "Level"), "Level 4");
    // Index 3 is the fourth level, with four levels unlocked, and the bar stands at 0.4.
    EXPECT_FLOAT_EQ(profile->Find("Bar/Fill")->GetComponent<Image>()->FillAmount(), 0.4f);
    Tap("OK");
    engine.Frames(2);
    ASSERT_TRUE(SharedUI::Instance->GetActiveMenu("HUD"));
    // `Active` sees only active nodes, so null here means hidden or gone.
    EXPECT_EQ(Active("PlayerProfile"), nullptr);
}

TEST_F(SharedWidgets, TheDanceHallPlaysItsOwnMusicInPlaceOfTheGameMusic) {
    PlayLevel(1, 0);
    ASSERT_EQ(engine->Scenes().ActiveSceneName(), "DanceFloor");
    SceneNode* club = Active("ClubMusic");
    ASSERT_NE(club, nullptr);
    AudioSource* own = club->GetComponent<AudioSource>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsPlaying());
    // Both halves matter: the hall's source playing would not by itself show that the game's music
    // has stopped.
    EXPECT_FALSE(SoundController::Instance->bgAudioSource->IsPlaying());
}

TEST_F(SharedWidgets, DraggingTheVolumeBarSetsTheVolumeAndFillsTheBarToTheFinger) {
    Tap("SettingButton");
    SceneNode* volume = Active("Volume");
    ASSERT_NE(volume, nullptr);
    Image* fill = volume->Find("Fill")->GetComponent<Image>();
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f) << "the volume starts full";

    UiInput& ui = UiInput::Of(*engine);
    Rect track = RectTransform::RectOf(*volume);
    // The point is worked out in the interface's reference units and then converted to screen
    // units for the pointer. A track starting at 100 and 200 wide is pressed at 160, three tenths
    // along, at half its height.
    ui.PointerDown(ui.ReferenceToScreen(Vector2(track.x + track.width * 0.3f, track.y + track.height / 2)));
    engine.Frames(1);
    // The finger is lifted where it was put down, so the value comes from the position alone.
    ui.PointerUp(ui.ReferenceToScreen(Vector2(track.x + track.width * 0.3f, track.y + track.height / 2)));
    engine.Frames(1);
    EXPECT_NEAR(engine->Audio().MasterVolume(), 0.3f, 0.01f);
    EXPECT_NEAR(fill->FillAmount(), 0.3f, 0.01f);

    // Pressing Close elsewhere on the screen leaves the bar where the volume is.
    Tap("Close");
    Tap("SettingButton");
    // `fill` and `volume` were fetched before the screen closed, so this relies on the settings
    // screen keeping its nodes when it is reopened.
    EXPECT_NEAR(fill->FillAmount(), 0.3f, 0.01f);
    EXPECT_NEAR(volume->GetComponent<Slider>()->Value(), 0.3f, 0.01f);
}

}  // namespace
