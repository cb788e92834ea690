#pragma once
// The persistent player of the game's music and effects: one music channel and one effects channel,
// both gated by the saved "Sound" flag. Every effect but the click restarts whatever effect is
// already playing instead of switching to the new one.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class SoundController : public Component {
public:
    static constexpr InstanceSlot<SoundController, SecondInstance::Ignored> Instance{};

    Ref<AudioClip> btnClickSound;
    Ref<AudioClip> mainMenuBackgroundMusic;
    Ref<AudioClip> gamePlayBackgroundMusic;
    Ref<AudioClip> gameCompleteSound;
    Ref<AudioClip> gameOverSound;
    Ref<AudioClip> pickUpSound;
    Ref<AudioClip> buySound;
    Ref<AudioClip> applauseSound;
    Ref<AudioSource> soundAudioSource;
    Ref<AudioSource> bgAudioSource;

    void PlayMainMenuBackgroundMusic();
    void PlayGamePlayBackgroundMusic();
    void MuteBackgroundMusic();
    void MuteSound();
    void PlayBtnClickSound();
    void PlayGameCompleteSound();
    void PlayGameOverSound();
    void PlayPickUpSound();
    void PlayBuySound();
    void PlayApplauseSound();
    // The button click, from code that runs whether or not the controller is in the scene.
    static void Click();

    void OnEnabled() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<SoundController>& type);

private:
    static bool SoundOn();
    void PlayMusic(AudioClip* music, float volume);
    void PlayEffect(AudioClip* effect);
};
