/*
 * Connects SDL's audio callback to the engine's mixer. Open stores the mixer and engine pointers,
 * opens the default device and starts it; from then on SDL calls Callback on its own thread, so
 * the engine and this object must stay alive and in place until the destructor has closed the
 * device.
 */
#include "app/desktop/SoundDevice.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

SoundDevice::~SoundDevice() {
    // A device that never opened leaves the engine's output setting untouched.
    if (!_device) return;
    // Closing comes first, so no callback is still running when the output changes.
    SDL_CloseAudioDevice(_device);
    _engine->Audio().SetOutput(AudioSystem::Output::None);
}

bool SoundDevice::Open(Engine& engine) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = Mixer::SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SoundDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Set before the device opens, because the callback reads it.
    _mixer = &engine.Audio().GetMixer();
    _engine = &engine;
    // The final 0 allows no format changes, so SDL converts for the hardware and the callback
    // keeps the requested format.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!_device) return false;
    engine.Audio().SetOutput(AudioSystem::Output::Device);
    // SDL opens devices paused.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SoundDevice::Callback(void* self, Uint8* stream, int bytes) {
    auto& device = *static_cast<SoundDevice*>(self);
    // A stereo frame is two floats, 8 bytes, so 8192 bytes ask for 1024 frames.
    device._mixer->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}
