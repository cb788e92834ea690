/*
 * Plays music and effects through two separate sources, so an effect does not interrupt the tune.
 * The public play calls pick a clip and pass it to PlayMusic or PlayEffect, which check the saved
 * flag and the source before they touch anything; the click has its own path. The controller that
 * claims the instance slot survives scene loads and starts the menu tune.
 */
#include "core/SoundController.h"

#include "core/GamePrefsHandler.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"

bool SoundController::SoundOn() { return GamePrefsHandler::GetSoundControllerBool("Sound"); }

void SoundController::OnEnabled() {
    if (!Instance.Activate(this)) return;  // a second controller stays inert
    GetEngine().Scenes().MakePersistent(&Node());
    PlayMainMenuBackgroundMusic();
}

void SoundController::OnDestroyed() {
    Instance.Release(this);
}

void SoundController::PlayMusic(AudioClip* music, float volume) {
    AudioSource* source = bgAudioSource.Get();
    // With the flag off this returns without stopping anything, so silencing a tune that is
    // already playing takes MuteBackgroundMusic.
    if (!SoundOn() || !source) return;
    // A source keeps playing what it started with, so a new tune has to be started over.
    const bool newTune = source->Clip() != music;
    // The comparison above has to come before this line, which would otherwise make every tune
    // look unchanged.
    source->SetClip(music);
    source->SetVolume(volume);
    // Asking again for the tune that is playing only updates its volume, and the music runs on
    // without a jump.
    if (newTune || !source->IsPlaying()) source->Play();
}

void SoundController::PlayMainMenuBackgroundMusic() { PlayMusic(mainMenuBackgroundMusic.Get(), 1.0f); }

void SoundController::PlayGamePlayBackgroundMusic() { PlayMusic(gamePlayBackgroundMusic.Get(), 0.6f); }

void SoundController::MuteBackgroundMusic() {
    if (AudioSource* source = bgAudioSource.Get()) {
        // With the clip cleared, the next tune passed to PlayMusic counts as new and is started.
        source->SetClip(nullptr);
        source->Stop();
    }
}

void SoundController::MuteSound() {
    // The clip stays set, but on a stopped source the next PlayEffect replaces it.
    if (AudioSource* source = soundAudioSource.Get()) source->Stop();
}

void SoundController::PlayBtnClickSound() {
    AudioSource* source = soundAudioSource.Get();
    if (!SoundOn() || !source) return;
    // Swaps the clip without asking whether the source is busy, so a click cuts short an effect in
    // progress.
    source->SetClip(btnClickSound.Get());
    source->Play();
}

void SoundController::PlayEffect(AudioClip* effect) {
    AudioSource* source = soundAudioSource.Get();
    if (!SoundOn() || !source) return;
    // The clip changes only on an idle source: a pick-up sound requested while the buy sound plays
    // starts the buy sound again.
    if (!source->IsPlaying()) source->SetClip(effect);
    source->Play();
}

void SoundController::PlayGameCompleteSound() { PlayEffect(gameCompleteSound.Get()); }
void SoundController::PlayGameOverSound() { PlayEffect(gameOverSound.Get()); }
void SoundController::PlayPickUpSound() { PlayEffect(pickUpSound.Get()); }
void SoundController::PlayBuySound() { PlayEffect(buySound.Get()); }
void SoundController::PlayApplauseSound() { PlayEffect(applauseSound.Get()); }

// The quoted names are separate from the C++ names, so renaming a member does not rename what
// wired events and content refer to.
void SoundController::Describe(TypeBuilder<SoundController>& type) {
    type.Field("btnClickSound", &SoundController::btnClickSound)
        .Field("mainMenuBackgroundMusic", &SoundController::mainMenuBackgroundMusic)
        .Field("gamePlayBackgroundMusic", &SoundController::gamePlayBackgroundMusic)
        .Field("gameCompleteSound", &SoundController::gameCompleteSound)
        .Field("gameOverSound", &SoundController::gameOverSound)
        .Field("pickUpSound", &SoundController::pickUpSound)
        .Field("buySound", &SoundController::buySound)
        .Field("applauseSound", &SoundController::applauseSound)
        .Field("soundAudioSource", &SoundController::soundAudioSource)
        .Field("bgAudioSource", &SoundController::bgAudioSource)
        .Op("PlayMainMenuBackgroundMusic", &SoundController::PlayMainMenuBackgroundMusic)
        .Op("PlayGamePlayBackgroundMusic", &SoundController::PlayGamePlayBackgroundMusic)
        .Op("MuteBackgroundMusic", &SoundController::MuteBackgroundMusic)
        .Op("MuteSound", &SoundController::MuteSound)
        .Op("PlayBtnClickSound", &SoundController::PlayBtnClickSound)
        .Op("PlayGameCompleteSound", &SoundController::PlayGameCompleteSound)
        .Op("PlayGameOverSound", &SoundController::PlayGameOverSound)
        .Op("PlayPickUpSound", &SoundController::PlayPickUpSound)
        .Op("PlayBuySound", &SoundController::PlayBuySound)
        .Op("PlayApplauseSound", &SoundController::PlayApplauseSound);
}

void SoundController::Click() {
    if (Instance) Instance->PlayBtnClickSound();
}
