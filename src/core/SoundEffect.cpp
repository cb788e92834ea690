/*
 * Plays one clip through the AudioSource on its own node, on a wired call or on activation.
 */
#include "core/SoundEffect.h"

#include "core/GamePrefsHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/FieldCodec.h"

void SoundEffect::Play() {
    AudioSource* source = GetComponent<AudioSource>();
    // The flag is read on each call, so a change applies from the next play.
    if (!source || !clip || !GamePrefsHandler::GetSoundControllerBool("Sound")) return;
    source->SetClip(clip.Get());
    source->Play();
}

void SoundEffect::OnEnabled() {
    if (playOnEnable) Play();
}

void SoundEffect::Describe(TypeBuilder<SoundEffect>& type) {
    type.Field("clip", &SoundEffect::clip).Field("playOnEnable", &SoundEffect::playOnEnable).Op("Play", &SoundEffect::Play);
}
