/*
 * Exposes the camera reference and the live switch to content.
 */
#include "platform/kit/CameraImage.h"

#include "platform/content/FieldCodec.h"

void CameraImage::Describe(TypeBuilder<CameraImage>& type) {
    type.Field("camera", &CameraImage::camera).Field("live", &CameraImage::live);
}
