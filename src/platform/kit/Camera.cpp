#include "platform/kit/Camera.h"

#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/kit/CameraBrain.h"

void Camera::OnEnabled() { CameraBrain::Of(GetEngine()).Add(this); }

void Camera::OnDisabled() {
    if (CameraBrain* brain = GetEngine().Service<CameraBrain>()) brain->Remove(this);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("followLiveCamera", &Camera::followLiveCamera);
}
