/*
 * Keeps the playhead and the play and stop counters of a source. Play reports to AudioSystem at
 * once, while a stop is only counted, for the system to notice when it compares counters.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/base/Clock.h"
#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Runtime.h"

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("crossfade", &AudioSource::crossfade)
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!clip) {
        _playing = false;
        return;
    }
    _playing = true;
    _time = 0;
    // A restart of the same clip shows only in this count.
    ++_playCount;
    if (Node().GetRuntime()) GetRuntime().Peer<AudioSystem>().Started(this);
}

void AudioSource::Stop() {
    // Stopping a source whose clip has already run out is not counted, so the voice may finish its
    // tail.
    if (_playing) ++_stopCount;
    _playing = false;
    _time = 0;
}

void AudioSource::OnEnabled() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioSource::OnFrame() {
    if (!_playing) return;
    AudioClip* current = clip.Get();
    if (!current) {
        _playing = false;
        return;
    }
    _time += GetRuntime().GetClock().DeltaTime();
    const float length = current->Length();
    if (_time < length) return;
    // Subtracting keeps the overshoot: 2.1 seconds into a 2-second loop goes on at 0.1. A zero
    // length must not enter the loop, which would never end.
    if (loop && length > 0) {
        while (_time >= length) _time -= length;
    } else {
        _playing = false;
        _time = 0;
    }
}
