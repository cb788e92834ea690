/*
 * Synthesises sine tones for the playing audio sources. Update runs on the caller's thread and
 * matches the voice list to the sources, while SDL's audio thread runs Callback, which has Mix
 * advance the same voices and write samples. The device lock guards that shared list; SDL holds it
 * during the callback.
 */
#include "app/desktop/SoundDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace {
constexpr double TwoPi = 6.283185307179586;
constexpr double Fade = 0.01;       // seconds of fade in and out, so tones do not click
constexpr float Loudness = 0.25f;  // headroom for a few voices at once
}  // namespace

SoundDevice::~SoundDevice() {
    // Closing stops the callback before the voices it reads are destroyed.
    if (_device) SDL_CloseAudioDevice(_device);
}

bool SoundDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SoundDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The final 0 allows no changes to the format, so SDL converts if needed and Callback can
    // count on mono floats at SampleRate.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device) SDL_PauseAudioDevice(_device, 0);
    return _device != 0;
}

void SoundDevice::Update(Engine& engine) {
    std::vector<Ref<AudioSource>> started = engine.Audio().TakeStarted();
    if (!_device) return;
    float master = engine.Audio().MasterVolume();
    SDL_LockAudioDevice(_device);
    // Walks backwards so that erasing an entry does not shift those still to be visited. A
    // restarted source loses its old voice here and gets a fresh one below.
    for (size_t i = _voices.size(); i-- > 0;) {
        AudioSource* source = _owners[i].Get();
        bool restarted = std::any_of(started.begin(), started.end(), [&](auto& s) { return s.Get() == source; });
        if (_voices[i].done || !source || !source->IsPlaying() || restarted) {
            _voices.erase(_voices.begin() + static_cast<long>(i));
            _owners.erase(_owners.begin() + static_cast<long>(i));
        } else {
            _voices[i].volume = source->Volume() * master;
        }
    }
    for (Ref<AudioSource>& ref : started) {
        AudioSource* source = ref.Get();
        if (!source || !source->IsPlaying() || !source->Clip()) continue;
        // The tone is copied when it starts; afterwards only the volume follows the source.
        const AudioClip& clip = *source->Clip();
        Voice voice;
        voice.frequency = clip.frequency;
        voice.sweep = clip.sweep;
        voice.length = clip.length;
        voice.volume = source->Volume() * master;
        voice.loop = source->loop;
        _voices.push_back(voice);
        _owners.push_back(ref);
    }
    SDL_UnlockAudioDevice(_device);
}

void SoundDevice::Mix(std::vector<Voice>& voices, float* out, int frames, int sampleRate) {
    const double step = 1.0 / sampleRate;
    for (Voice& voice : voices) {
        for (int i = 0; i < frames && !voice.done; ++i) {
            if (voice.time >= voice.length) {
                // A voice without a positive length ends even when looping, as it has no span to
                // play.
                if (!voice.loop || voice.length <= 0) {
                    voice.done = true;
                    break;
                }
                voice.time = 0;
            }
            // The gain climbs from 0 to 1 over the first 0.01 seconds and falls the same way at
            // the end: at 0.005 it is 0.5.
            double fade = std::min({1.0, voice.time / Fade, (voice.length - voice.time) / Fade});
            out[i] += static_cast<float>(std::sin(voice.phase) * fade) * voice.volume * Loudness;
            double frequency = std::max(0.0, voice.frequency + static_cast<double>(voice.sweep) * voice.time);
            // Adding up the phase keeps the wave continuous while the frequency glides; wrapping
            // it keeps the number small and precise.
            voice.phase = std::fmod(voice.phase + TwoPi * frequency * step, TwoPi);
            voice.time += step;
        }
    }
}

void SoundDevice::Callback(void* self, Uint8* stream, int bytes) {
    auto& device = *static_cast<SoundDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    int frames = bytes / static_cast<int>(sizeof(float));
    // SDL does not clear the buffer, and Mix adds to what is there.
    std::fill(out, out + frames, 0.0f);
    Mix(device._voices, out, frames, SampleRate);
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}
