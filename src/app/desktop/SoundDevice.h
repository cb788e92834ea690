#pragma once
// Plays the engine's mix through SDL audio: the device's thread pulls 44.1 kHz stereo from the
// engine's mixer. Without an audio device it stays closed and the engine plays silently.
#include <SDL.h>

class Engine;
class Mixer;

class SoundDevice {
public:
    SoundDevice() = default;
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // False (and silent from then on) when there is no sound device.
    bool Open(Engine& engine);
    bool IsOpen() const { return _device != 0; }

private:
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device = 0;
    Mixer* _mixer = nullptr;
    Engine* _engine = nullptr;
};
