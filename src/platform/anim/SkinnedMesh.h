#pragma once
// A character's or accessory's triangles: one primitive per material, each vertex with up to
// four joint influences (none on a static mesh), and the face's morph targets by name.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

class SkinnedMesh {
public:
    struct MorphTarget {
        std::string name;
        std::vector<Vector3> positionDeltas;  // one per vertex
    };
    struct Primitive {
        std::string material;
        Color baseColor{1, 1, 1, 1};
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
        std::vector<Vector2> uvs;
        std::vector<std::array<uint16_t, 4>> joints;  // empty on a static mesh
        std::vector<std::array<float, 4>> weights;
        std::vector<uint32_t> indices;
        std::vector<MorphTarget> morphs;
    };

    std::string name;
    std::vector<Primitive> primitives;

    bool Skinned() const;
    // Linear blend skinning on the CPU, the reference the renderer's shader follows:
    // p' = sum of weight_i * skin[joint_i] * p. A vertex whose weights sum to 0 stays put.
    static std::vector<Vector3> SkinPositions(const Primitive& primitive, const std::vector<Matrix4x4>& skin);
};
