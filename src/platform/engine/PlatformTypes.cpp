#include "platform/engine/PlatformTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflect/Registry.h"

void RegisterPlatformTypes(Registry& registry) {
    registry.Asset<AudioClip>("AudioClip");
    registry.Component<AudioSource>("AudioSource");
}
