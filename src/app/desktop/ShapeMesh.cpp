/*
 * Turns a shape kind into vertices and indices around the origin. Build picks a maker: boxes and
 * planes are put together from Quad calls, while spheres, capsules and cylinders all come from
 * Lathe, which sweeps a bottom-to-top profile of rows around the y axis. Vertices go in through
 * Add, whose returned index is what the triangles refer to, so a vertex must be added before it is
 * indexed. Vertices are shared only where position, normal and texture coordinate all agree.
 */
#include "app/desktop/ShapeMesh.h"

#include <cmath>

namespace {
constexpr int Segments = 16;  // around the axis
constexpr int Rings = 6;      // per hemisphere
constexpr float Pi = 3.14159265358979f;
}  // namespace

ShapeMesh ShapeMesh::Build(ShapeRenderer::Shape shape) {
    switch (shape) {
        case ShapeRenderer::Shape::Box: return Box();
        case ShapeRenderer::Shape::Sphere: return Lathe(0.5f, 0.0f, true);
        case ShapeRenderer::Shape::Capsule: return Lathe(0.5f, 0.5f, true);
        case ShapeRenderer::Shape::Cylinder: return Lathe(0.5f, 1.0f, false);
        case ShapeRenderer::Shape::Plane: return Plane();
    }
    // Reached only by a value outside the enumerators, which then draws as a box.
    return Box();
}

uint16_t ShapeMesh::Add(const ShapeVertex& vertex) {
    vertices.push_back(vertex);
    // Indices are 16 bits, so a mesh must stay within 65536 vertices. The largest here is the
    // round-ended lathe: 14 rows of 17 columns, 238 vertices.
    return static_cast<uint16_t>(vertices.size() - 1);
}

void ShapeMesh::Quad(const ShapeVertex& a, const ShapeVertex& b, const ShapeVertex& c, const ShapeVertex& d) {
    uint16_t ia = Add(a), ib = Add(b), ic = Add(c), id = Add(d);
    // Both triangles share the diagonal a to c, so the corners must be passed in order around the
    // face, wound as the header describes.
    indices.insert(indices.end(), {ia, ib, ic, ia, ic, id});
}

ShapeMesh ShapeMesh::Box() {
    ShapeMesh mesh;
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Each face gets four vertices of its own, because a corner shared between faces would need
    // three different normals.
    for (const Vector3& n : normals) {
        // Two axes spanning the face.
        Vector3 s = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        // For the +x face s is (0, 1, 0) and t is (0, 0, 1), so corner(-1, -1) lies at (0.5, -0.5,
        // -0.5) with u and v both 0.
        Vector3 t = Vector3::Cross(n, s);
        Vector3 c = n * 0.5f;
        // On the sides s is up and t is rightwards seen from outside: the texture's v and u.
        auto corner = [&](float a, float b) {
            return ShapeVertex{c + s * (0.5f * a) + t * (0.5f * b), n, (b + 1) / 2, (a + 1) / 2};
        };
        mesh.Quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }
    return mesh;
}

ShapeMesh ShapeMesh::Plane() {
    const Vector3 up{0, 1, 0};
    ShapeMesh mesh;
    mesh.Quad({{-5, 0, -5}, up, 0, 0}, {{5, 0, -5}, up, 1, 0}, {{5, 0, 5}, up, 1, 1}, {{-5, 0, 5}, up, 0, 1});
    return mesh;
}

ShapeMesh ShapeMesh::Lathe(float radius, float halfHeight, bool roundEnds) {
    // Rings from bottom to top: radius, height, and the normal's vertical and outward parts.
    struct Row {
        float r, y, ny, nr;
    };
    std::vector<Row> rows;
    if (roundEnds) {
        for (int i = 0; i <= Rings; ++i) {  // bottom hemisphere, pole up to the equator
            float a = -Pi / 2 + (Pi / 2) * i / Rings;
            rows.push_back({radius * std::cos(a), -halfHeight + radius * std::sin(a), std::sin(a), std::cos(a)});
        }
        // The equator row is added a second time at +halfHeight. The band between the two equators
        // is the capsule's tube; for a sphere they coincide and the band has no area.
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
    ShapeMesh mesh;
    const int columns = Segments + 1;  // the seam repeats for its texture coordinate
    for (size_t i = 0; i < rows.size(); ++i) {
        // v follows the row number, not the height: a capsule's tube runs from 6/13 to 7/13.
        for (int s = 0; s < columns; ++s) mesh.Add(at(rows[i], s, static_cast<float>(i) / (rows.size() - 1)));
    }
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        for (int s = 0; s < Segments; ++s) {
            auto index = [&](size_t row, int column) { return static_cast<uint16_t>(row * columns + column); };
            uint16_t a = index(i, s), b = index(i, s + 1), c = index(i + 1, s + 1), d = index(i + 1, s);
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
        }
    }
    if (!roundEnds) {
        for (float y : {-halfHeight, halfHeight}) {
            Vector3 n{0, y > 0 ? 1.0f : -1.0f, 0};
            // Caps repeat the rim positions because their normals point along y, while the tube's
            // point outward.
            uint16_t centre = mesh.Add({{0, y, 0}, n, 0.5f, 0.5f});
            uint16_t first = static_cast<uint16_t>(mesh.vertices.size());
            for (int s = 0; s < columns; ++s) {
                ShapeVertex rim = at(Row{radius, y, 0, 0}, s, 0);
                rim.normal = n;
                mesh.Add(rim);
            }
            for (int s = 0; s < Segments; ++s) {
                auto a = static_cast<uint16_t>(first + s), b = static_cast<uint16_t>(first + s + 1);
                if (y > 0) mesh.indices.insert(mesh.indices.end(), {centre, a, b});
                else mesh.indices.insert(mesh.indices.end(), {centre, b, a});  // seen from below
            }
        }
    }
    return mesh;
}
