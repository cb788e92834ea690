#pragma once
// Lends the colour of a shape that is never drawn to a material of the character model above it, so
// a person's look set through that shape's colour (as older level files set a body's) dresses the
// model. Applied when the node becomes active; the shape's colour then is the material's.
#include <string>

#include "platform/reflect/Registry.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/scene/Component.h"

class ShapeTint : public Component {
public:
    Ref<ShapeRenderer> shape;
    std::string material = "Top";

    void OnEnabled() override;

    static void Describe(TypeBuilder<ShapeTint>& type);
};
