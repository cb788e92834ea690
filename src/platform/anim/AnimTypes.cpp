/*
 * Makes the animation types known to the registry by name, as plain records, as an asset or as
 * components. The string is the key a type is found under, so it has to match the name used by
 * whoever looks the type up.
 */
#include "platform/anim/AnimTypes.h"

#include "platform/anim/AnimatedPose.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/anim/MaterialTint.h"
#include "platform/anim/ModelAttachment.h"
#include "platform/reflect/Registry.h"

void RegisterAnimTypes(Registry& registry) {
    registry.Record<AnimationEvent>("AnimationEvent");
    registry.Record<AnimatorState>("AnimatorState");
    registry.Record<AnimatorTransition>("AnimatorTransition");
    registry.Record<MaterialTint>("MaterialTint");
    registry.Asset<AnimatorController>("AnimatorController");
    registry.Component<Animator>("Animator");
    registry.Component<AnimatedPose>("AnimatedPose");
    registry.Component<ModelAttachment>("ModelAttachment");
}
