#pragma once
// A one-shot sound of a scene object (a whistle, a kick, a cheer) on its node's AudioSource, kept
// quiet like the game's other sounds while the saved "Sound" flag is off. `Play` is for wired
// events; with `playOnEnable` it also plays each time the node becomes active.
#include "platform/audio/AudioClip.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class SoundEffect : public Component {
public:
    Ref<AudioClip> clip;
    bool playOnEnable = false;

    void Play();

    void OnEnabled() override;

    static void Describe(TypeBuilder<SoundEffect>& type);
};
