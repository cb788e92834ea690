/*
 * Registers the tone settings by name, so that asset files can set them.
 */
#include "platform/audio/AudioClip.h"

#include "platform/reflect/Registry.h"

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("length", &AudioClip::length).Field("frequency", &AudioClip::frequency).Field("sweep", &AudioClip::sweep);
}
