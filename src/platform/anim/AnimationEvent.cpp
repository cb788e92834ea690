/*
 * Binds the fields of an animation event to the names under which they are described to the
 * registry.
 */
#include "platform/anim/AnimationEvent.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time)
        .Field("operation", &AnimationEvent::operation)
        .Field("argument", &AnimationEvent::argument);
}
