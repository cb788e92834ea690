#pragma once
// A sound: its length in seconds and how to make it. Clips are generated tones (the game ships no
// sound files); a sound device plays them, the headless runner only keeps time.
#include "platform/content/DataAsset.h"

template <class T> class TypeBuilder;

class AudioClip : public DataAsset {
public:
    float length = 1.0f;     // seconds
    float frequency = 440.f; // Hz of the generated tone
    float sweep = 0.0f;      // Hz per second the tone glides by

    static void Describe(TypeBuilder<AudioClip>& type);
};
