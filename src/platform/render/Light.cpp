/*
 * Takes the light's direction from its node and describes its authored fields.
 */
#include "platform/render/Light.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneNode.h"

// Nothing is stored here, so turning the node turns the light.
Vector3 Light::Direction() const { return Node().Forward(); }

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength);
}
