/*
 * Registers a transition's endpoints, trigger and timing under string keys; the states are held as
 * names, which the controller resolves to indices later.
 */
#include "platform/anim/AnimatorTransition.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("trigger", &AnimatorTransition::trigger)
        .Field("duration", &AnimatorTransition::duration)
        .Field("exitTime", &AnimatorTransition::exitTime);
}
