#pragma once
// Plays the engine's generated tones through SDL audio. Each frame it picks up the sources that
// started (AudioSystem::TakeStarted) and drops voices whose source stopped or went away. Without an
// audio device it stays silent and only keeps the started list drained.
#include <vector>

#include <SDL.h>

#include "platform/scene/Object.h"

class AudioSource;
class Engine;

class SoundDevice {
public:
    static constexpr int SampleRate = 44100;

    // One sounding tone: a sine at `frequency` gliding by `sweep` Hz per second for `length` seconds.
    struct Voice {
        float frequency = 440, sweep = 0, length = 1, volume = 1;
        bool loop = false;
        bool done = false;
        double time = 0, phase = 0;
    };

    SoundDevice() = default;
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // False (and silent from then on) when there is no sound device.
    bool Open();
    bool IsOpen() const { return _device != 0; }
    void Update(Engine& engine);

    // Adds `frames` mono samples of the voices to `out`, advancing them; a voice past its end is done.
    static void Mix(std::vector<Voice>& voices, float* out, int frames, int sampleRate);

private:
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device = 0;
    // In step: voice i plays for source i. The audio thread reads _voices, so it changes under the lock.
    std::vector<Ref<AudioSource>> _owners;
    std::vector<Voice> _voices;
};
