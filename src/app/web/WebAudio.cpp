/*
 * Lets the page pull sound by calling an exported function, which forwards to the one WebAudio
 * that Open registered last. Before Open and after that object's destruction the call leaves the
 * buffer untouched.
 */
#include "app/web/WebAudio.h"

#include <emscripten.h>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace {
WebAudio* playing = nullptr;  // the page has one sound output
}

extern "C" EMSCRIPTEN_KEEPALIVE void recess_audio_render(float* out, int frames) {
    if (playing) playing->Render(out, frames);
}

// clang-format off
EM_JS(void, recess_audio_offer, (int sampleRate), { Module.recessAudioOffer(sampleRate); });
// clang-format on

WebAudio::~WebAudio() {
    if (playing == this) playing = nullptr;
    if (_open) _engine.Audio().SetOutput(AudioSystem::Output::None);
}

void WebAudio::Open() {
    playing = this;
    recess_audio_offer(Mixer::SampleRate);
}

void WebAudio::Render(float* out, int frames) {
    if (!_open) {
        // The engine's output becomes Device only when the first block is pulled, not in Open.
        _open = true;
        _engine.Audio().SetOutput(AudioSystem::Output::Device);
    }
    _engine.Audio().GetMixer().Render(out, frames);
}
