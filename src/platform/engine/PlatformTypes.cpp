/*
 * Fills a registry with the platform's types: the audio types directly, the others through one
 * function for each area. The engine's constructor runs it before the game's own registration, and
 * both come before any content is loaded.
 */
#include "platform/engine/internal/PlatformTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/anim/AnimTypes.h"
#include "platform/kit/KitTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/reflect/Registry.h"
#include "platform/render/RenderTypes.h"
#include "platform/timeline/TimelineTypes.h"
#include "platform/ui/PlatformUiTypes.h"

void RegisterPlatformTypes(Registry& registry) {
    registry.Asset<AudioClip>("AudioClip");
    registry.Component<AudioSource>("AudioSource");
    RegisterPlatformUiTypes(registry);
    RegisterKitTypes(registry);
    RegisterAnimTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterTimelineTypes(registry);
    RegisterRenderTypes(registry);
}
