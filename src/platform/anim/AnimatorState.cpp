/*
 * Binds the fields of a state to the string keys they are registered under; a key is independent
 * of its member's name, so renaming one leaves the other.
 */
#include "platform/anim/AnimatorState.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("length", &AnimatorState::length)
        .Field("loop", &AnimatorState::loop)
        .Field("speed", &AnimatorState::speed)
        .Field("events", &AnimatorState::events)
        .Field("behaviours", &AnimatorState::behaviours);
}
