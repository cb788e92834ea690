#pragma once
// Indexed triangle meshes for the primitive shapes, at the sizes ShapeRenderer documents. Built
// once on the CPU; the renderer uploads them. Shared vertices matter: software renderers shade
// vertices on the calling thread.
//
// Front faces wind so that cross(b - a, c - a) points inward: clockwise seen from outside in our
// left-handed world, which is counter-clockwise on screen once the projection has flipped z.
#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/ShapeRenderer.h"

struct ShapeVertex {
    Vector3 position;
    Vector3 normal;
    float u = 0, v = 0;
};

class ShapeMesh {
public:
    std::vector<ShapeVertex> vertices;
    std::vector<uint16_t> indices;  // three per triangle

    static ShapeMesh Build(ShapeRenderer::Shape shape);

private:
    static ShapeMesh Box();
    static ShapeMesh Plane();
    // Around the y axis: a tube of the given radius from -halfHeight to +halfHeight, closed by
    // hemispheres (round ends) or flat caps.
    static ShapeMesh Lathe(float radius, float halfHeight, bool roundEnds);

    void Quad(const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c, const ShapeVertex& d);
    uint16_t Add(const ShapeVertex& vertex);
};
