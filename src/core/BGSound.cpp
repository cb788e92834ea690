/*
 * Half a second after its first frame, mutes the game music if asked and then plays its own
 * AudioSource if the Sound preference is on. The muting does not depend on that preference.
 */
#include "core/BGSound.h"

#include "platform/content/FieldCodec.h"

#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"

void BGSound::OnFirstFrame() {
    _clubMusicAudioSource = GetComponent<AudioSource>();
    StartRoutine(StartOwnMusic());
}

Routine BGSound::StartOwnMusic() {
    co_await Seconds(0.5f);
    if (muteBackgroundMusic && SoundController::Instance) SoundController::Instance->MuteBackgroundMusic();
    if (GamePrefsHandler::GetSoundControllerBool("Sound")) {
        if (AudioSource* source = _clubMusicAudioSource.Get()) source->Play();
    }
}

void BGSound::Describe(TypeBuilder<BGSound>& type) { type.Field("muteBackgroundMusic", &BGSound::muteBackgroundMusic); }
