/*
 * Turns the state of the sources into mixer voices once a frame. Started reads the clip's length
 * and queues the source; Update then lets go of voices that no longer match their source, opens
 * voices for the queue and renders when capturing. Files are opened through Load, which caches the
 * outcome per clip and adds decoded samples when a voice first needs them. Each playing entry
 * keeps the counters seen at its start, and a later difference reveals a restart or a stop.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/VorbisStream.h"
#include "platform/base/Log.h"

// The outcome of opening one clip. ok stays false for a clip without a file as well as for one
// that failed, and decoded stays null for a streamed clip.
struct AudioSystem::ClipFile {
    bool ok = false;
    std::string error;
    std::shared_ptr<DecodedSound> decoded;
};

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

void AudioSystem::Attach(Log& log, std::filesystem::path contentFolder) {
    _log = &log;
    _folder = std::move(contentFolder);
}

namespace {
bool OpenClip(const std::filesystem::path& path, VorbisStream& stream, std::string& error) {
    if (!stream.Open(path, error)) return false;
    // The mixer plays one file frame per output frame without resampling, so a 22050 Hz file would
    // run at double speed.
    if (stream.SampleRate() != Mixer::SampleRate) {
        error = "the file is at " + std::to_string(stream.SampleRate()) + " Hz; clips are at " +
                std::to_string(Mixer::SampleRate) + " Hz";
        return false;
    }
    return true;
}
}  // namespace

AudioSystem::ClipFile& AudioSystem::Load(AudioClip& clip, bool decode) {
    auto& slot = _files[&clip];
    // The slot is kept even when opening fails, so a bad file is tried and logged once.
    if (!slot) {
        slot = std::make_unique<ClipFile>();
        if (!clip.file.empty()) {
            VorbisStream stream;
            slot->ok = OpenClip(_folder / clip.file, stream, slot->error);
            if (slot->ok) {
                // The division is done in double because a float counts whole frames exactly only
                // up to 16777216, about 380 seconds.
                clip.SetFileLength(static_cast<float>(static_cast<double>(stream.Frames()) / Mixer::SampleRate));
            } else if (_log) {
                _log->Error("audio clip '" + clip.Id() + "' (" + clip.file + "): " + slot->error);
            }
        }
    }
    ClipFile& file = *slot;
    // Decoding waits for a voice, so a run without output pays only for reading lengths.
    if (decode && file.ok && !clip.stream && !file.decoded) {
        VorbisStream stream;
        std::string error;
        auto sound = std::make_shared<DecodedSound>();
        if (OpenClip(_folder / clip.file, stream, error)) {
            sound->channels = stream.Channels();
            sound->samples.resize(static_cast<size_t>(stream.Frames()) * static_cast<size_t>(sound->channels));
            int64_t read = 0;
            while (read < stream.Frames()) {
                int got = stream.Read(sound->samples.data() + read * sound->channels,
                                      static_cast<int>(std::min<int64_t>(4096, stream.Frames() - read)));
                // A stream that ends before its stated length leaves the loop here, and the resize
                // below cuts off the unread part.
                if (got <= 0) break;
                read += got;
            }
            sound->samples.resize(static_cast<size_t>(read) * static_cast<size_t>(sound->channels));
        }
        // An empty result is stored too, which prevents another attempt at each play; the mixer
        // answers it with voice 0.
        file.decoded = std::move(sound);
    }
    return file;
}

bool AudioSystem::CheckClip(AudioClip& clip, std::string& error) {
    if (clip.file.empty()) {
        error = "names no file";
        return false;
    }
    VorbisStream stream;
    if (!OpenClip(_folder / clip.file, stream, error)) return false;
    // The whole file is read through one reused buffer and the samples dropped, because a file can
    // open and still break off later.
    std::vector<float> buffer(static_cast<size_t>(4096) * static_cast<size_t>(stream.Channels()));
    int64_t read = 0;
    for (int got = 0; (got = stream.Read(buffer.data(), 4096)) > 0;) read += got;
    if (read < stream.Frames()) {
        error = "the file stops decoding after " + std::to_string(read) + " of " + std::to_string(stream.Frames()) + " frames";
        return false;
    }
    return true;
}

void AudioSystem::Started(AudioSource* source) {
    // The length is needed before the source's next frame, which compares its playhead with it.
    if (AudioClip* clip = source->Clip()) Load(*clip, false);
    _started.emplace_back(source);
}

void AudioSystem::StartVoice(AudioSource& source) {
    AudioClip* clip = source.Clip();
    if (!clip) return;
    ClipFile& file = Load(*clip, true);
    if (!file.ok) return;
    Mixer::VoiceId voice = 0;
    if (clip->stream) {
        // A stream holds its own read position, so each voice opens one, while decoded samples are
        // shared between voices.
        auto stream = std::make_unique<VorbisStream>();
        std::string error;
        if (OpenClip(_folder / clip->file, *stream, error))
            voice = _mixer.Start(std::move(stream), source.Volume(), source.loop, source.crossfade);
    } else {
        voice = _mixer.Start(file.decoded, source.Volume(), source.loop, source.crossfade);
    }
    // Voice 0 means nothing was started, so there is nothing to follow.
    if (voice) _playing.push_back({Ref<AudioSource>(&source), clip, source.PlayCount(), source.StopCount(), voice});
}

void AudioSystem::Update(double unscaledTime) {
    _mixer.SetMasterVolume(_masterVolume);
    // The queue is emptied even in silence; otherwise old starts would all sound once an output is
    // set.
    if (_output == Output::None) {
        _started.clear();
        return;
    }
    // Voices whose source stopped, went away, changed clip or started over fade out. A clip that
    // ran out by the source's game-time playhead plays to its own end: the playhead runs a frame ahead.
    std::erase_if(_playing, [&](Playing& playing) {
        AudioSource* source = playing.source.Get();
        const bool same = source && source->Clip() == playing.clip && source->PlayCount() == playing.playCount;
        if (same && source->IsPlaying()) {
            _mixer.SetVolume(playing.voice, source->Volume());
            return false;
        }
        // No stop was counted, so the entry is only forgotten here and the mixer keeps the voice.
        if (same && source->StopCount() == playing.stopCount) return true;
        // A source that is gone has no crossfade left to read, so its voice gets the shortest
        // ramp.
        _mixer.Stop(playing.voice, source ? std::max(source->crossfade, Mixer::Declick) : Mixer::Declick);
        return true;
    });
    for (size_t i = 0; i < _started.size(); ++i) {
        AudioSource* source = _started[i].Get();
        // A source stopped again before the frame ended gets no voice.
        if (!source || !source->IsPlaying()) continue;
        // Started twice in one frame: one voice.
        bool seen = std::any_of(_started.begin(), _started.begin() + static_cast<long>(i),
                                [&](auto& earlier) { return earlier.Get() == source; });
        if (!seen) StartVoice(*source);
    }
    _started.clear();
    if (_output != Output::Capture) return;
    // Counting from the start of the capture keeps rounding from adding up: 16 updates of 1/64
    // second give 11025 frames, where rounding each to 689 would give 11024.
    auto target = static_cast<int64_t>(std::llround((unscaledTime - _captureStart) * Mixer::SampleRate));
    // Time that stands still or runs back renders nothing.
    if (target <= _capturedFrames) return;
    size_t at = _captured.size();
    _captured.resize(at + static_cast<size_t>(target - _capturedFrames) * 2);
    _mixer.Render(_captured.data() + at, static_cast<int>(target - _capturedFrames));
    _capturedFrames = target;
}

void AudioSystem::StartCapture(double unscaledTime) {
    _output = Output::Capture;
    _captureStart = unscaledTime;
    // Voices already in the mixer play on; only the buffer and its frame count start over.
    _captured.clear();
    _capturedFrames = 0;
}
