#pragma once
// The master volume and a record of sources that started playing, for a sound device to follow.
#include <utility>
#include <vector>

#include "platform/scene/Object.h"

class AudioSource;

class AudioSystem {
public:
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume) { _masterVolume = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }

    void Started(AudioSource* source);
    // Sources started since the last call (a sound device takes them once per frame).
    std::vector<Ref<AudioSource>> TakeStarted() { return std::exchange(_started, {}); }

private:
    float _masterVolume = 1.0f;
    std::vector<Ref<AudioSource>> _started;
};
