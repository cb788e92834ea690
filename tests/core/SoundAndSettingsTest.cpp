/*
 * Tests the sound controller's two channels, one for effects and one for music, and the settings
 * menu that applies and saves the graphic quality. The sound tests request clips through the
 * controller and then look at the audio sources: the clip shows what was chosen, the play count
 * whether it was started again, and the playback time from where. Simulated time is advanced
 * between requests, because a restart can be told from continued playback only once some of the
 * clip has run.
 */
#include <gtest/gtest.h>

#include "core/BGSound.h"
#include "core/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefsStore.h"
#include "ui/MenuFixture.h"

namespace {

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.Start());
        engine.Frames(1);
        sound = SoundController::Instance;
        ASSERT_NE(sound, nullptr);
        effects = sound->soundAudioSource.Get();
        music = sound->bgAudioSource.Get();
        ASSERT_TRUE(effects && music);
    }
    TestEngine engine{TestEngine::Options{.bundledContent = true}};
    SoundController* sound = nullptr;
    AudioSource* effects = nullptr;
    AudioSource* music = nullptr;
};

TEST_F(Sound, AnEffectRequestedDuringAnotherRestartsThePlayingOne) {
    using Play = void (*)(SoundController&);
    // Lambdas without captures convert to plain function pointers, so the four requests can share
    // one loop.
    const Play requests[] = {[](SoundController& s) { s.PlayPickUpSound(); },
                             [](SoundController& s) { s.PlayBuySound(); },
                             [](SoundController& s) { s.PlayGameOverSound(); },
                             [](SoundController& s) { s.PlayApplauseSound(); }};
    for (Play request : requests) {
        // The clip must still be running after the half second below, since the rule under test
        // applies only while the channel is busy.
        sound->PlayGameCompleteSound();
        engine.Seconds(0.5);
        ASSERT_TRUE(effects->IsPlaying());
        // Counted after the first clip began, so the increase of one belongs to the second request
        // alone.
        const int plays = effects->PlayCount();
        request(*sound);
        // The requested clip is not taken: the channel keeps the old one and starts it from the
        // beginning.
        EXPECT_EQ(effects->Clip(), sound->gameCompleteSound.Get());
        EXPECT_EQ(effects->PlayCount(), plays + 1);
        EXPECT_LT(effects->PlaybackTime(), 0.1f);
        // Leaves the channel idle for the next round. While it was busy, the next
        // PlayGameCompleteSound would only restart what plays instead of choosing its clip.
        sound->MuteSound();
    }
    // An idle channel takes the requested clip.
    sound->PlayPickUpSound();
    EXPECT_EQ(effects->Clip(), sound->pickUpSound.Get());
}

TEST_F(Sound, TheClickCutsOffWhateverPlays) {
    // The same busy start as in the effects test, but the click must replace the clip rather than
    // restart it.
    sound->PlayGameCompleteSound();
    engine.Seconds(0.5);
    sound->PlayBtnClickSound();
    EXPECT_EQ(effects->Clip(), sound->btnClickSound.Get());
    EXPECT_TRUE(effects->IsPlaying());
    EXPECT_LT(effects->PlaybackTime(), 0.1f);
}

TEST_F(Sound, GameplayMusicReplacesTheMenuMusicAtReducedVolume) {
    // The menu music already plays after start-up, so the switch below replaces a running tune.
    ASSERT_EQ(music->Clip(), sound->mainMenuBackgroundMusic.Get());
    ASSERT_TRUE(music->IsPlaying());
    engine.Seconds(0.5);
    const int plays = music->PlayCount();
    sound->PlayGamePlayBackgroundMusic();
    EXPECT_EQ(music->Clip(), sound->gamePlayBackgroundMusic.Get());
    EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->PlayCount(), plays + 1) << "the new tune starts from its beginning";
    EXPECT_LT(music->PlaybackTime(), 0.1f);
    // Asking again for the tune that plays does not start it over.
    engine.Seconds(0.5);
    sound->PlayGamePlayBackgroundMusic();
    EXPECT_EQ(music->PlayCount(), plays + 1);
    // After another 0.5 s the position is past 0.4 s, which it could not be if the second request
    // had rewound the tune.
    EXPECT_GT(music->PlaybackTime(), 0.4f);
}

TEST_F(Sound, SoundOffSilencesEveryRequest) {
    // The start-up music is stopped first, so the silence checked below can come only from the
    // requests made while sound is off.
    sound->MuteBackgroundMusic();
    engine->Prefs().SetInt("Sound", 0);
    sound->PlayMainMenuBackgroundMusic();
    sound->PlayBtnClickSound();
    sound->PlayBuySound();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(effects->IsPlaying());
}

TEST_F(Sound, LocationMusicSilencesTheGameMusicHalfASecondAfterItStarts) {
    SceneNode* club = engine->Scenes().CreateNode("Club");
    // The node stays inactive while it is put together, so that BGSound takes effect with the clip
    // in place and the half second counts from SetActive(true).
    club->SetActive(false);
    auto* own = club->AddComponent<AudioSource>();
    own->SetClip(sound->mainMenuBackgroundMusic.Get());
    club->AddComponent<BGSound>();
    club->SetActive(true);
    // The checks at 0.4 s and 0.6 s enclose the switch at 0.5 s without depending on the exact
    // frame.
    engine.Seconds(0.4);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(own->IsPlaying());
    engine.Seconds(0.2);
    EXPECT_FALSE(music->IsPlaying());
    // The game music loses its clip as well, so it is not merely paused.
    EXPECT_EQ(music->Clip(), nullptr);
    EXPECT_TRUE(own->IsPlaying());
}

TEST(Settings, OpeningAppliesTheSavedQualityAndLightsItsButton) {
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    // Saved before the menu is reached, so the value has to come from the store when the page
    // opens.
    engine->Prefs().SetInt("graphicQualitySetting", 3);
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    SharedUI::Instance->SubMenu("Setting");
    EXPECT_EQ(engine->GetClock().QualityLevel(), 3);
    const char* glows[] = {"/Navigator/Setting/Controls/Low/Glow", "/Navigator/Setting/Controls/Medium/Glow",
                           "/Navigator/Setting/Controls/High/Glow"};
    // Quality level 3 lights the second button. Level 4, set by the click further down, lights the
    // third.
    const bool lit[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        SceneNode* glow = engine->Scenes().FindNode(glows[i]);
        ASSERT_NE(glow, nullptr) << glows[i];
        EXPECT_EQ(glow->ActiveSelf(), lit[i]) << glows[i];
    }
    // Opening the page also plays the click on the effects channel.
    EXPECT_EQ(SoundController::Instance->soundAudioSource->Clip(), SoundController::Instance->btnClickSound.Get());

    // A click must do three things at once: apply the level, save it, and move the glow from the
    // old button to the new one.
    engine->Scenes().FindNode("/Navigator/Setting/Controls/High")->GetComponent<Button>()->Click();
    EXPECT_EQ(engine->GetClock().QualityLevel(), 4);
    EXPECT_EQ(engine->Prefs().GetInt("graphicQualitySetting", 0), 4);
    EXPECT_TRUE(engine->Scenes().FindNode(glows[2])->ActiveSelf());
    EXPECT_FALSE(engine->Scenes().FindNode(glows[1])->ActiveSelf());
}

}  // namespace
