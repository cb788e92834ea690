/*
 * Enters the camera in the CameraBrain's list while it is enabled, creating the brain if needed,
 * and exposes its settings to content.
 */
#include "platform/kit/Camera.h"

#include "platform/content/FieldCodec.h"
#include "platform/kit/CameraBrain.h"
#include "platform/scene/Runtime.h"

void Camera::OnEnabled() { CameraBrain::Of(GetRuntime()).Add(this); }

void Camera::OnDisabled() {
    // Only looks the brain up, so disabling never creates one.
    if (CameraBrain* brain = GetRuntime().Service<CameraBrain>()) brain->Remove(this);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("followLiveCamera", &Camera::followLiveCamera);
}
