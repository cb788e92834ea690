#pragma once
// The engine's audio: the master volume, the clips' files, and the mixer that plays the sources.
// Each frame it follows the sources that started, stopped or changed volume and gives the mixer
// voices for them. Without an output (headless, no device) it only reads clip lengths, which the
// sources' playheads need, and stays silent; a capture renders each frame's share of the mix, so
// a run can be heard afterwards; a device pulls the mix from its own thread.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/base/Object.h"

class AudioClip;
class AudioSource;
class Log;

class AudioSystem {
public:
    enum class Output { None, Capture, Device };

    AudioSystem();
    ~AudioSystem();

    void Attach(Log& log, std::filesystem::path contentFolder);
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume) { _masterVolume = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }

    // A source began playing its clip from the start (reads the clip's length on first use).
    void Started(AudioSource* source);
    // End of a frame: syncs the mixer with the sources; with a capture, renders up to `unscaledTime`.
    void Update(double unscaledTime);

    Output GetOutput() const { return _output; }
    void SetOutput(Output output) { _output = output; }
    // Renders from now on into Captured() (interleaved stereo at Mixer::SampleRate).
    void StartCapture(double unscaledTime);
    const std::vector<float>& Captured() const { return _captured; }
    Mixer& GetMixer() { return _mixer; }

    // Whether the clip's file opens and decodes whole; `error` says why not.
    bool CheckClip(AudioClip& clip, std::string& error);

private:
    struct ClipFile;
    ClipFile& Load(AudioClip& clip, bool decode);
    void StartVoice(AudioSource& source);

    Log* _log = nullptr;
    std::filesystem::path _folder;
    float _masterVolume = 1.0f;
    Output _output = Output::None;
    Mixer _mixer;
    std::unordered_map<const AudioClip*, std::unique_ptr<ClipFile>> _files;
    std::vector<Ref<AudioSource>> _started;
    struct Playing {
        Ref<AudioSource> source;
        const AudioClip* clip = nullptr;
        int playCount = 0, stopCount = 0;
        Mixer::VoiceId voice = 0;
    };
    std::vector<Playing> _playing;
    std::vector<float> _captured;
    double _captureStart = 0;
    int64_t _capturedFrames = 0;
};
