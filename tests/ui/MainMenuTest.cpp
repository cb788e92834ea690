/*
 * Runs the bundled main menu from saved preferences and checks two things: how finishing the first
 * chapter opens the second, and where the player profile takes its text. Preferences are written
 * after Start but before the menu is reached, so the menu first shows with them in place. The
 * unlock test then steps through a timed sequence, and its checks sit on either side of each
 * expected change, so the order and length of the waits matter.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/RectTransform.h"
#include "ui/MenuFixture.h"

namespace {
const char* kAnnouncement = "Congratulations! You Unlocked the 2nd Mode";

// Reports a missing node by path but still returns null, so callers that go on to use the node
// need their own check where absence is possible.
SceneNode* Find(TestEngine& engine, const char* path) {
    SceneNode* node = engine->Scenes().FindNode(path);
    EXPECT_NE(node, nullptr) << path;
    return node;
}

TEST(MainMenu, FullFirstModeUnlocksTheSecondAndAnnouncesIt) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    engine->Prefs().SetInt("mode0_UnlockLevel", 10);
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    SharedUI& ui = *SharedUI::Instance;
    SceneNode* message = Find(engine, "/Navigator/SpecialReward/Frame/Message");
    SceneNode* lock2 = Find(engine, "/Canvas/MainMenu/Chapter 2/Lock");
    SceneNode* lock3 = Find(engine, "/Canvas/MainMenu/Chapter 3/Lock");
    ASSERT_TRUE(message && lock2 && lock3);
    Animator* unlockAnimation = lock2->GetComponent<Animator>();
    ASSERT_NE(unlockAnimation, nullptr);
    // The unlock animation has to start disabled, or the later check that closing the pop-up
    // enables it would prove nothing.
    ASSERT_FALSE(unlockAnimation->Enabled());

    // Just short of the 0.7 s delay: neither the saved unlock nor the pop-up may exist yet.
    engine.Seconds(0.6);
    EXPECT_FALSE(engine->Prefs().HasKey("mode1"));
    EXPECT_FALSE(ui.IsSubMenuActive("SpecialReward"));
    engine.Seconds(0.15);  // 0.7 s after the menu appeared
    EXPECT_EQ(engine->Prefs().GetInt("mode1", 0), 1);
    EXPECT_TRUE(ui.IsSubMenuActive("SpecialReward"));
    // At 0.75 s the pop-up is up but its text is not yet the full announcement; by 1.1 s it must
    // be.
    EXPECT_NE(menutest::LabelText(message), kAnnouncement);
    engine.Seconds(0.35);
    EXPECT_EQ(menutest::LabelText(message), kAnnouncement);
    // The announced chapter keeps its lock until the pop-up closes; chapter 3 stays locked.
    EXPECT_TRUE(lock2->ActiveSelf());
    EXPECT_TRUE(lock3->ActiveSelf());
    EXPECT_FALSE(engine->Prefs().HasKey("mode2"));

    // Closing the pop-up is what releases the lock: it enables the animator that was off until
    // now.
    Find(engine, "/Navigator/SpecialReward/Frame/Close")->GetComponent<Button>()->Click();
    EXPECT_FALSE(ui.IsSubMenuActive("SpecialReward"));
    EXPECT_TRUE(unlockAnimation->Enabled());
    EXPECT_TRUE(engine.Logged("rewardMode: 1"));
    // The unlock plays at once: the lock lifts off the card, then the overlay is gone.
    engine.Seconds(0.3);
    EXPECT_TRUE(lock2->ActiveSelf());
    // At 0.3 s the lock is caught in mid-flight, still active but raised; by 0.8 s it must be
    // inactive.
    EXPECT_GT(lock2->GetComponent<RectTransform>()->anchoredPosition.y, 0.0f);
    engine.Seconds(0.5);
    EXPECT_FALSE(lock2->ActiveSelf());
    EXPECT_TRUE(lock3->ActiveSelf());
    EXPECT_FALSE(engine.Logged("has no receiver"));

    // Showing the menu again only refreshes the locks.
    ui.SwitchMenu("CharacterSelection");
    ui.SwitchMenu("MainMenu");
    // Well past the 0.7 s delay, so a repeated announcement would have appeared by now.
    engine.Seconds(1.2);
    EXPECT_FALSE(ui.IsSubMenuActive("SpecialReward"));
    EXPECT_FALSE(lock2->ActiveSelf());
    EXPECT_TRUE(lock3->ActiveSelf());
}

// The boundary case: one level short of the ten that open the second chapter.
TEST(MainMenu, NineLevelsKeepTheSecondChapterLocked) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    engine->Prefs().SetInt("mode0_UnlockLevel", 9);
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    // Longer than the whole announcement takes in the unlocked case, so its absence here is not a
    // matter of timing.
    engine.Seconds(1.2);
    EXPECT_FALSE(engine->Prefs().HasKey("mode1"));
    EXPECT_FALSE(SharedUI::Instance->IsSubMenuActive("SpecialReward"));
    EXPECT_TRUE(Find(engine, "/Canvas/MainMenu/Chapter 2/Lock")->ActiveSelf());
    Button* chapter2 = Find(engine, "/Canvas/MainMenu/Chapter 2")->GetComponent<Button>();
    // A press and release go through the button's pointer handling rather than Click. The locked
    // chapter must still respond, by explaining itself in the ModeLocked pop-up.
    chapter2->OnPointerDown();
    chapter2->OnPointerUp();
    EXPECT_TRUE(SharedUI::Instance->IsSubMenuActive("ModeLocked"));
}

TEST(PlayerProfile, ShowsSavedProgressInTheMenuAndTheCurrentLevelInGameplay) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    // Two sets of progress with different values, so the labels reveal which one was read. The
    // Player keys hold numbers shown as they are, while currentMode and currentLevel count from 0.
    engine->Prefs().SetInt("PlayerChapter", 1);
    engine->Prefs().SetInt("PlayerLevel", 1);
    engine->Prefs().SetString("PlayerName", "Ada");
    engine->Prefs().SetInt("currentMode", 1);
    engine->Prefs().SetInt("currentLevel", 4);
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    SceneNode* profile = Find(engine, "PlayerProfile");
    ASSERT_NE(profile, nullptr);
    Image* fill = Find(engine, "/Canvas/MainMenu/PlayerProfile/Bar/Fill")->GetComponent<Image>();
    ASSERT_NE(fill, nullptr);
    struct Expect {
        const char *chapter, *level;
        float bar;
    };
    auto check = [&](Expect e) {
        EXPECT_EQ(menutest::LabelText(profile->Find("Name")), "Ada");
        EXPECT_EQ(menutest::LabelText(profile->Find("Chapter")), e.chapter);
        EXPECT_EQ(menutest::LabelText(profile->Find("Level")), e.level);
        EXPECT_FLOAT_EQ(fill->FillAmount(), e.bar);
    };
    // Hiding and showing the node makes the profile fill its labels again.
    profile->SetActive(false);
    profile->SetActive(true);
    // Level 1 of 10 fills a tenth of the bar.
    check({"Chapter 1", "Level 1", 0.1f});

    // With a gameplay registry active the profile must switch to the current level, though no
    // gameplay scene is loaded.
    menutest::AddGameplayRegistry(engine, {"HUD"});
    profile->SetActive(false);
    profile->SetActive(true);
    // Mode 1 and level 4 count from 0, so they show as 2 and 5, and 5 of 10 fills half the bar.
    check({"Chapter 2", "Level 5", 0.5f});
}

}  // namespace
