/*
 * Names a character's inverse-kinematics targets for the type registry, so that authored content
 * can fill them in.
 */
#include "player/IKPoints.h"

#include "platform/content/FieldCodec.h"

void IKPoints::Describe(TypeBuilder<IKPoints>& type) {
    type.Field("lookAtObject", &IKPoints::lookAtObject)
        .Field("rightHandObj", &IKPoints::rightHandObj)
        .Field("leftHandObj", &IKPoints::leftHandObj)
        .Field("rightElbowObj", &IKPoints::rightElbowObj)
        .Field("leftElbowObj", &IKPoints::leftElbowObj);
}
