#pragma once
// The inverse-kinematics targets of a character: none means that limb is left to the animation.
#include "platform/reflect/Registry.h"
#include "platform/base/Object.h"
#include "platform/scene/SceneNode.h"

struct IKPoints {
    Ref<SceneNode> lookAtObject;
    Ref<SceneNode> rightHandObj;
    Ref<SceneNode> leftHandObj;
    Ref<SceneNode> rightElbowObj;
    Ref<SceneNode> leftElbowObj;

    static void Describe(TypeBuilder<IKPoints>& type);
};
