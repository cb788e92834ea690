#pragma once
// The light of a location: a directional sun or ceiling light shining along the node's forward,
// in `color` scaled by `intensity`. With `shadows` what stands in its way darkens what lies behind
// (by up to `shadowStrength`, 0..1: the ambient light still reaches there). A front-end draws the
// first active one it finds; the headless runner never looks at it.
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

template <class T> class TypeBuilder;

class Light : public Component {
public:
    Color color{1.0f, 0.95f, 0.86f, 1.0f};
    float intensity = 0.58f;
    bool shadows = true;
    float shadowStrength = 0.8f;

    // The way the light travels, in the world.
    Vector3 Direction() const;

    static void Describe(TypeBuilder<Light>& type);
};
