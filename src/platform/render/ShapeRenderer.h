#pragma once
// Draws its node as a primitive shape in the node's world pose. A mesh built from several shapes is
// a node whose children each carry a ShapeRenderer.
//
// Sizes at scale 1: Box 1×1×1; Sphere 1 across; Capsule and Cylinder 1 across and 2 tall (along y);
// Plane 10×10 in x and z, facing up. All are centred on the node.
// `shape` is authored by name ("Box") or as a number: 0 Box, 1 Sphere, 2 Capsule, 3 Cylinder, 4 Plane.
// A shape with a `material` whose main texture is set is textured with that instead of `sprite`.
// An `emissive` shape gives its own light (a window, a lamp): drawn in its colour unshaded, it casts
// no shadow.
// `texture` names an image file under the content folder, tinted by `color`, drawn in place of the
// sprite. `tile` is the size in metres one repeat of the picture covers on each face (u across,
// v up the face), so a tiled floor keeps square tiles whatever its size; 0 on an axis stretches the
// picture once across the face on it (a poster, a board).
#include <array>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

class LoadContext;
template <class T> class TypeBuilder;

class ShapeRenderer : public Component {
public:
    enum class Shape { Box, Sphere, Capsule, Cylinder, Plane };

    Shape shape = Shape::Box;
    Color color = Color::White();
    std::string sprite;  // id of a sprite drawn as the surface texture; empty for plain colour
    Ref<Material> material;
    bool emissive = false;
    std::string texture;  // e.g. "images/textures/Brick.png"
    Vector2 tile{0.0f, 0.0f};

    Shape GetShape() const { return shape; }
    void SetShape(Shape value) { shape = value; }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string id) { sprite = std::move(id); }
    // The id of the picture drawn on the surface: the material's main texture, else `sprite`.
    std::string TextureId() const;

    static void Describe(TypeBuilder<ShapeRenderer>& type);

private:
    static void CheckTexture(ShapeRenderer& shape, LoadContext& context);
};

// Content may name the shape ("shape": "Box").
constexpr std::array<std::string_view, 5> EnumNames(ShapeRenderer::Shape) {
    return {"Box", "Sphere", "Capsule", "Cylinder", "Plane"};
}
