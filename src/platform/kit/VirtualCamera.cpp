/*
 * Enters the camera in the CameraBrain while it is enabled and poses its node in the late frame.
 */
#include "platform/kit/VirtualCamera.h"

#include "platform/content/FieldCodec.h"
#include "platform/kit/CameraBrain.h"
#include "platform/scene/Runtime.h"

bool VirtualCamera::IsLive() const { return CameraBrain::LiveCamera(GetRuntime()) == this; }

// The stamp is taken anew at each enabling.
void VirtualCamera::OnEnabled() { _stamp = CameraBrain::Of(GetRuntime()).Add(this); }

void VirtualCamera::OnDisabled() {
    // Uses a plain lookup, so disabling never creates a brain just to leave it.
    if (CameraBrain* brain = GetRuntime().Service<CameraBrain>()) brain->Remove(this);
}

void VirtualCamera::OnLateFrame() {
    if (SceneNode* target = follow.Get()) Node().SetPosition(target->Position() + followOffset);
    // Comes after the follow step, so the node turns from its new position rather than last
    // frame's.
    if (SceneNode* target = lookAt.Get()) Node().LookAt(target->Position());
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Op("SetPriority", &VirtualCamera::SetPriority);
}
