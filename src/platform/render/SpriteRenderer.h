#pragma once
// Draws a picture in the world: a quad of `size` (world units at scale 1) centred on the node, in its
// local x-y plane. The picture faces the node's forward: it reads the right way round to a viewer in
// front of the node looking back at it (a board facing the room has its forward toward the room).
// Without a sprite nothing is drawn ("no image"). The headless runner never draws it.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

template <class T> class TypeBuilder;

class SpriteRenderer : public Component {
public:
    Ref<Sprite> sprite;
    Color color = Color::White();
    Vector2 size{1.0f, 1.0f};

    Sprite* GetSprite() const { return sprite.Get(); }
    // Null clears the picture.
    void SetSprite(Sprite* value) { sprite = value; }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }

    static void Describe(TypeBuilder<SpriteRenderer>& type);
};
