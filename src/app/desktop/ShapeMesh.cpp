#include "app/desktop/ShapeMesh.h"

#include <cmath>

namespace {
constexpr int Segments = 24;  // around the axis
constexpr int Rings = 12;     // per hemisphere
constexpr float Pi = 3.14159265358979f;

void Quad(std::vector<ShapeVertex>& out, const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c,
          const ShapeVertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}
}  // namespace

std::vector<ShapeVertex> ShapeMesh::Build(ShapeRenderer::Shape shape) {
    switch (shape) {
        case ShapeRenderer::Shape::Box: return Box();
        case ShapeRenderer::Shape::Sphere: return Lathe(0.5f, 0.0f, true);
        case ShapeRenderer::Shape::Capsule: return Lathe(0.5f, 0.5f, true);
        case ShapeRenderer::Shape::Cylinder: return Lathe(0.5f, 1.0f, false);
        case ShapeRenderer::Shape::Plane: return Plane();
    }
    return Box();
}

std::vector<ShapeVertex> ShapeMesh::Box() {
    std::vector<ShapeVertex> out;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // Two axes spanning the face.
        Vector3 s = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        Vector3 t = Vector3::Cross(n, s);
        Vector3 c = n * 0.5f;
        auto corner = [&](float a, float b, float u, float v) {
            return ShapeVertex{c + s * (0.5f * a) + t * (0.5f * b), n, u, v};
        };
        Quad(out, corner(-1, -1, 0, 0), corner(1, -1, 1, 0), corner(1, 1, 1, 1), corner(-1, 1, 0, 1));
    }
    return out;
}

std::vector<ShapeVertex> ShapeMesh::Plane() {
    const Vector3 up{0, 1, 0};
    std::vector<ShapeVertex> out;
    Quad(out, {{-5, 0, -5}, up, 0, 0}, {{5, 0, -5}, up, 1, 0}, {{5, 0, 5}, up, 1, 1}, {{-5, 0, 5}, up, 0, 1});
    return out;
}

std::vector<ShapeVertex> ShapeMesh::Lathe(float radius, float halfHeight, bool roundEnds) {
    // Rows from bottom to top: (ring radius, height, normal's y and its radial part).
    struct Row {
        float r, y, ny, nr;
    };
    std::vector<Row> rows;
    if (roundEnds) {
        for (int i = 0; i <= Rings; ++i) {  // bottom hemisphere, pole up to the equator
            float a = -Pi / 2 + (Pi / 2) * i / Rings;
            rows.push_back({radius * std::cos(a), -halfHeight + radius * std::sin(a), std::sin(a), std::cos(a)});
        }
        for (int i = 0; i <= Rings; ++i) {
            float a = (Pi / 2) * i / Rings;
            rows.push_back({radius * std::cos(a), halfHeight + radius * std::sin(a), std::sin(a), std::cos(a)});
        }
    } else {
        rows.push_back({radius, -halfHeight, 0, 1});
        rows.push_back({radius, halfHeight, 0, 1});
    }
    auto at = [&](const Row& row, int segment, float v) {
        float a = 2 * Pi * segment / Segments;
        float cx = std::cos(a), cz = std::sin(a);
        return ShapeVertex{{row.r * cx, row.y, row.r * cz}, {row.nr * cx, row.ny, row.nr * cz},
                           static_cast<float>(segment) / Segments, v};
    };
    std::vector<ShapeVertex> out;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        float v0 = static_cast<float>(i) / (rows.size() - 1), v1 = static_cast<float>(i + 1) / (rows.size() - 1);
        for (int s = 0; s < Segments; ++s) {
            Quad(out, at(rows[i], s, v0), at(rows[i], s + 1, v0), at(rows[i + 1], s + 1, v1), at(rows[i + 1], s, v1));
        }
    }
    if (!roundEnds) {
        for (float y : {-halfHeight, halfHeight}) {
            Vector3 n{0, y > 0 ? 1.0f : -1.0f, 0};
            ShapeVertex centre{{0, y, 0}, n, 0.5f, 0.5f};
            Row rim{radius, y, 0, 0};
            for (int s = 0; s < Segments; ++s) {
                ShapeVertex a = at(rim, s, 0), b = at(rim, s + 1, 0);
                a.normal = b.normal = n;
                out.insert(out.end(), {centre, a, b});
            }
        }
    }
    return out;
}
