#pragma once
// Plays one clip at a time. Its playhead advances by game time; a clip that does not loop stops at
// its end. What it plays is mixed by AudioSystem, which also holds the master volume. A new clip
// started while one plays, or a stop, fades over `crossfade` seconds (music sources).
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    float crossfade = 0.0f;

    void Play();  // from the start
    void Stop();
    bool IsPlaying() const { return _playing; }
    float PlaybackTime() const { return _time; }
    AudioClip* Clip() const { return clip.Get(); }
    void SetClip(AudioClip* newClip) { clip = newClip; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }
    int PlayCount() const { return _playCount; }
    // Stops asked for (a clip that runs out does not count).
    int StopCount() const { return _stopCount; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<AudioSource>& type);

private:
    bool _playing = false;
    float _time = 0;
    int _playCount = 0;
    int _stopCount = 0;
};
