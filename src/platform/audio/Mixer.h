#pragma once
// Mixes the playing voices into 44.1 kHz stereo: decoded effects and streamed music, each with its
// own volume and a linear fade for starts, stops and crossfades, under one master volume. Loops
// wrap inside a block, so they are gapless. The main thread starts and stops voices; Render may run
// on an audio thread, so every call takes the mixer's lock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class VorbisStream;

// A clip decoded whole: interleaved frames of one or two channels.
struct DecodedSound {
    int channels = 1;
    std::vector<float> samples;
    int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

class Mixer {
public:
    static constexpr int SampleRate = 44100;
    // A voice cut off or started without a fade still ramps over this, so it does not click.
    static constexpr float Declick = 0.004f;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    using VoiceId = uint64_t;
    // Starts a voice at full fade after `fadeIn` seconds; returns its id (0 when `sound` is empty).
    VoiceId Start(std::shared_ptr<const DecodedSound> sound, float volume, bool loop, float fadeIn);
    VoiceId Start(std::unique_ptr<VorbisStream> stream, float volume, bool loop, float fadeIn);
    // Fades the voice out over `fadeOut` seconds (at least Declick), then drops it.
    void Stop(VoiceId voice, float fadeOut);
    void SetVolume(VoiceId voice, float volume);
    void SetMasterVolume(float volume);
    // Whether the voice is still sounding (not ended, not faded out).
    bool IsSounding(VoiceId voice) const;
    int VoiceCount() const;

    // Writes `frames` interleaved stereo frames of the mix into `out`, advancing every voice.
    void Render(float* out, int frames);

private:
    struct Voice;
    VoiceId Add(std::unique_ptr<Voice> voice, float volume, bool loop, float fadeIn);
    static int Fill(Voice& voice, float* stereo, int frames);

    mutable std::mutex _lock;
    std::vector<std::unique_ptr<Voice>> _voices;
    VoiceId _nextId = 1;
    float _master = 1.0f, _renderedMaster = 1.0f;
    std::vector<float> _scratch;
};
