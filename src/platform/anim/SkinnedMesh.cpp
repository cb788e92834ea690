/*
 * Blends vertex positions by their joint weights and tells static meshes from skinned ones.
 */
#include "platform/anim/SkinnedMesh.h"

bool SkinnedMesh::Skinned() const {
    for (const Primitive& p : primitives)
        if (!p.joints.empty()) return true;
    return false;
}

std::vector<Vector3> SkinnedMesh::SkinPositions(const Primitive& primitive, const std::vector<Matrix4x4>& skin) {
    std::vector<Vector3> out(primitive.positions);
    // Influence arrays that do not match the vertex count, as on a static primitive, give the
    // positions back unchanged.
    if (primitive.joints.size() != out.size() || primitive.weights.size() != out.size()) return out;
    for (size_t v = 0; v < out.size(); ++v) {
        Vector3 sum;
        float total = 0.0f;
        for (size_t k = 0; k < 4; ++k) {
            float w = primitive.weights[v][k];
            size_t joint = primitive.joints[v][k];
            if (w <= 0.0f || joint >= skin.size()) continue;
            sum += skin[joint].MultiplyPoint(primitive.positions[v]) * w;
            total += w;
        }
        // Dividing by the weight really used makes up for skipped influences: 0.5 and 0.3 are
        // divided by 0.8.
        if (total > 0.0f) out[v] = sum / total;
    }
    return out;
}
