/*
 * Registers the clip's authored fields for reflection; the length measured from its file is left
 * out.
 */
#include "platform/audio/AudioClip.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("file", &AudioClip::file).Field("stream", &AudioClip::stream).Field("length", &AudioClip::length);
}
