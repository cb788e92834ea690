/*
 * Sums the voices into one stereo buffer, a chunk at a time. Both Start calls build a voice and
 * hand it to Add, which gives it an id and a starting fade; Stop and the volume setters only
 * change goals that Render moves toward. For each chunk, Render has Fill write a voice's plain
 * samples into _scratch, adds them to the output with gain applied, and then drops finished
 * voices. Fill takes no lock itself and relies on Render holding it.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/VorbisStream.h"

namespace {
constexpr int Chunk = 512;  // frames mixed at a time
}

// A voice has either sound or stream, and Fill chooses by testing sound.
struct Mixer::Voice {
    VoiceId id = 0;
    std::shared_ptr<const DecodedSound> sound;
    std::unique_ptr<VorbisStream> stream;
    std::vector<float> streamBuffer;
    int64_t position = 0;
    bool loop = false;
    bool ended = false;
    // volume is the goal and renderedVolume the level the last chunk ended on, where the next
    // glide begins.
    float volume = 1, renderedVolume = 1;
    float fade = 0, fadeTarget = 1, fadeStep = 1;  // per frame
};

// Room for one stereo chunk, the largest piece Render asks Fill for.
Mixer::Mixer() : _scratch(static_cast<size_t>(Chunk) * 2) {}
Mixer::~Mixer() = default;

Mixer::VoiceId Mixer::Start(std::shared_ptr<const DecodedSound> sound, float volume, bool loop, float fadeIn) {
    // Ids begin at 1, so 0 can mean no voice. An empty looping sound must not get in: Fill would
    // rewind it forever, as its empty-read guard covers streams only.
    if (!sound || sound->Frames() == 0) return 0;
    auto voice = std::make_unique<Voice>();
    voice->sound = std::move(sound);
    return Add(std::move(voice), volume, loop, fadeIn);
}

Mixer::VoiceId Mixer::Start(std::unique_ptr<VorbisStream> stream, float volume, bool loop, float fadeIn) {
    if (!stream || stream->Frames() == 0) return 0;
    auto voice = std::make_unique<Voice>();
    // The channel count is read before the stream is moved into the voice.
    voice->streamBuffer.resize(static_cast<size_t>(Chunk) * static_cast<size_t>(stream->Channels()));
    voice->stream = std::move(stream);
    return Add(std::move(voice), volume, loop, fadeIn);
}

Mixer::VoiceId Mixer::Add(std::unique_ptr<Voice> voice, float volume, bool loop, float fadeIn) {
    std::lock_guard guard(_lock);
    voice->id = _nextId++;
    voice->loop = loop;
    // Setting both stops the first chunk from gliding up or down from the default of 1.
    voice->volume = voice->renderedVolume = volume;
    // A clip starts on its own attack; only a real fade-in ramps it up.
    voice->fade = fadeIn > 0 ? 0.0f : 1.0f;
    voice->fadeTarget = 1;
    // A fade-in of 0.5 seconds rises by 1/22050 per frame.
    voice->fadeStep = fadeIn > 0 ? 1.0f / (fadeIn * SampleRate) : 1.0f;
    VoiceId id = voice->id;
    _voices.push_back(std::move(voice));
    return id;
}

void Mixer::Stop(VoiceId id, float fadeOut) {
    std::lock_guard guard(_lock);
    for (auto& voice : _voices) {
        if (voice->id != id) continue;
        // The fade falls from wherever it stands, so a voice stopped halfway through its fade-in
        // does not jump. An id that has already been dropped matches nothing.
        voice->fadeTarget = 0;
        // The minimum also keeps the divisor above zero: a fadeOut of 0 becomes 0.004 seconds,
        // about 177 frames.
        voice->fadeStep = 1.0f / (std::max(fadeOut, Declick) * SampleRate);
    }
}

void Mixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard guard(_lock);
    for (auto& voice : _voices) {
        if (voice->id == id) voice->volume = volume;
    }
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard guard(_lock);
    _master = std::clamp(volume, 0.0f, 1.0f);
}

bool Mixer::IsSounding(VoiceId id) const {
    std::lock_guard guard(_lock);
    // A voice told to stop counts as silent at once, though VoiceCount includes it until its fade
    // is done.
    return std::any_of(_voices.begin(), _voices.end(), [&](auto& voice) { return voice->id == id && voice->fadeTarget > 0; });
}

int Mixer::VoiceCount() const {
    std::lock_guard guard(_lock);
    return static_cast<int>(_voices.size());
}

int Mixer::Fill(Voice& voice, float* stereo, int frames) {
    int done = 0, emptyReads = 0;
    // Each pass takes what the clip has left, so 512 frames of a looping 300-frame sound are
    // copied as 300 and then 212.
    while (done < frames && !voice.ended) {
        int got = 0;
        int channels = 1;
        const float* from = nullptr;
        if (voice.sound) {
            channels = voice.sound->channels;
            int64_t left = voice.sound->Frames() - voice.position;
            got = static_cast<int>(std::min<int64_t>(left, frames - done));
            from = voice.sound->samples.data() + voice.position * channels;
        } else {
            channels = voice.stream->Channels();
            got = voice.stream->Read(voice.streamBuffer.data(), std::min(frames - done, Chunk));
            from = voice.streamBuffer.data();
        }
        for (int i = 0; i < got; ++i) {
            float left = from[i * channels];
            stereo[(done + i) * 2] = left;
            // With any channel count but two, the first channel goes to both sides.
            stereo[(done + i) * 2 + 1] = channels == 2 ? from[i * channels + 1] : left;
        }
        done += got;
        voice.position += got;
        // A sound's end is known from its position, a stream's only from a read that returns
        // nothing.
        bool atEnd = voice.sound ? voice.position >= voice.sound->Frames() : got == 0;
        if (got > 0) emptyReads = 0;
        if (!atEnd) continue;
        // A stream that gives nothing right after a rewind is empty; it must not spin.
        if (!voice.loop || (!voice.sound && ++emptyReads > 1)) {
            voice.ended = true;
        } else {
            voice.position = 0;
            if (voice.stream) voice.stream->Rewind();
        }
    }
    // Silence must cover the rest, since _scratch still holds samples from the voice before.
    std::fill(stereo + done * 2, stereo + frames * 2, 0.0f);
    return done;
}

void Mixer::Render(float* out, int frames) {
    std::lock_guard guard(_lock);
    // Voices are added onto the buffer, so it has to start at zero.
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    for (int start = 0; start < frames; start += Chunk) {
        int count = std::min(Chunk, frames - start);
        float* block = out + static_cast<size_t>(start) * 2;
        // The master and each voice's volume glide across a chunk, so a slider drag does not crackle.
        float masterFrom = _renderedMaster, masterStep = (_master - _renderedMaster) / static_cast<float>(count);
        for (auto& voice : _voices) {
            Fill(*voice, _scratch.data(), count);
            float volumeFrom = voice->renderedVolume;
            float volumeStep = (voice->volume - volumeFrom) / static_cast<float>(count);
            for (int i = 0; i < count; ++i) {
                // Stopping exactly on the target avoids overshoot and gives the exact 0 that the
                // removal test below looks for.
                if (voice->fade < voice->fadeTarget) voice->fade = std::min(voice->fadeTarget, voice->fade + voice->fadeStep);
                else if (voice->fade > voice->fadeTarget) voice->fade = std::max(voice->fadeTarget, voice->fade - voice->fadeStep);
                // With i + 1 the last frame of the chunk lands on the new volume: a glide from 0
                // to 1 over 512 frames starts at 1/512 and ends at 1.
                float gain = voice->fade * (volumeFrom + volumeStep * static_cast<float>(i + 1)) *
                             (masterFrom + masterStep * static_cast<float>(i + 1));
                block[i * 2] += _scratch[static_cast<size_t>(i) * 2] * gain;
                block[i * 2 + 1] += _scratch[static_cast<size_t>(i) * 2 + 1] * gain;
            }
            voice->renderedVolume = voice->volume;
        }
        _renderedMaster = _master;
        // Removal waits until the voice loop is over, and happens per chunk so that a finished
        // voice is not filled again.
        std::erase_if(_voices, [](auto& voice) { return voice->ended || (voice->fadeTarget == 0 && voice->fade == 0); });
    }
    // Limiting comes after the sum, so two voices at 0.7 add up to 1.4 and leave as 1.
    for (size_t i = 0; i < static_cast<size_t>(frames) * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}
