/*
 * Copies numbered local poses between a list and the component's own node, in either direction.
 */
#include "player/PropProperties.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneNode.h"

void Properties::Describe(TypeBuilder<Properties>& type) {
    type.Field("position", &Properties::position)
        .Field("rotation", &Properties::rotation)
        .Field("scale", &Properties::scale);
}

void PropProperties::SetObjectTransform(int i) {
    if (i < 0 || i >= static_cast<int>(properties.size())) return;
    const Properties& pose = properties[i];
    Node().SetLocalPosition(pose.position);
    Node().SetLocalRotation(pose.rotation);
    Node().SetLocalScale(pose.scale);
}

// Growing fills the gap with default poses: storing into entry 3 of a one-pose list makes four
// entries, and entries 1 and 2 get identity rotation and unit scale. A negative index is ignored.
void PropProperties::SetTransformValues(int i) {
    if (i < 0) return;
    if (i >= static_cast<int>(properties.size())) properties.resize(i + 1);
    properties[i] = {Node().LocalPosition(), Node().LocalRotation(), Node().LocalScale()};
}

// With an empty pose list the node keeps the transform it was created with.
void PropProperties::OnFirstFrame() { SetObjectTransform(0); }

void PropProperties::Describe(TypeBuilder<PropProperties>& type) {
    type.Field("properties", &PropProperties::properties)
        .Op("SetObjectTransform", &PropProperties::SetObjectTransform)
        .Op("SetTransformValues", &PropProperties::SetTransformValues);
}
