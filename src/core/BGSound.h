#pragma once
// Lets a location play its own music, optionally silencing the game music.
#include "platform/audio/AudioSource.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

class BGSound : public Component {
public:
    bool muteBackgroundMusic = true;

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<BGSound>& type);

private:
    Routine StartOwnMusic();

    Ref<AudioSource> _clubMusicAudioSource;
};
