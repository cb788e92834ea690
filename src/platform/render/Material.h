#pragma once
// The surface a group of shapes shares: a main texture and a tint. Shapes point at it through their
// `material` field, so changing the main texture here re-dresses every one of them at once (a
// character's clothes). Each character carries its own, so dressing one leaves the others alone.
// On a character drawn from a model, the main texture dresses the model's material named `surface`.
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

template <class T> class TypeBuilder;

class Material : public Component {
public:
    Ref<Sprite> mainTexture;  // empty: the shapes keep their own colour and sprite
    Color color = Color::White();
    std::string surface;  // a model material ("Top"); empty: shapes only

    Sprite* MainTexture() const { return mainTexture.Get(); }
    void SetMainTexture(Sprite* texture) { mainTexture = texture; }

    static void Describe(TypeBuilder<Material>& type);
};
