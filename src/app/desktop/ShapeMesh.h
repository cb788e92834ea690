#pragma once
// Triangle lists for the primitive shapes, at the sizes ShapeRenderer documents. Built once on the
// CPU; the renderer uploads them.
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
    static std::vector<ShapeVertex> Build(ShapeRenderer::Shape shape);

private:
    static std::vector<ShapeVertex> Box();
    static std::vector<ShapeVertex> Plane();
    // Around the y axis: a tube of the given radius from -halfHeight to +halfHeight, closed by
    // hemispheres (round ends) or flat caps.
    static std::vector<ShapeVertex> Lathe(float radius, float halfHeight, bool roundEnds);
};
