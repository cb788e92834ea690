/*
 * Turns a character model's meshes into one vertex buffer and one index buffer and keeps them on
 * the GPU for later frames. Of is the way in: it looks the model up by address and path, and on a
 * miss numbers the materials, packs the primitives with Interleave, shifts their indices to where
 * their vertices landed, and has AppendCoarse add the simplified triangles behind the full ones.
 * The upload comes last, so both runs share one index buffer and one vertex array. The cache owns
 * the GL objects, and Release frees them when an entry is replaced or the cache is destroyed.
 */
#include "app/desktop/ModelBuffers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <limits>
#include <string_view>

#include "app/desktop/GlProgram.h"

namespace {
// The position here is the morph slot, and slot n is read at attribute location 5 + n: Happy at 5,
// Blink at 8.
constexpr std::array<std::string_view, FaceMorphCount> MorphNames = {"Happy", "Sad", "Talk", "Blink"};

int MorphSlot(const std::string& name) {
    for (size_t i = 0; i < MorphNames.size(); ++i)
        if (MorphNames[i] == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

ModelBuffers::~ModelBuffers() {
    for (auto& [key, entry] : _models) Release(*entry.model);
}

// GL ignores the name 0 in deletes, so a model without triangles, which never got GL objects, can
// pass through here too.
void ModelBuffers::Release(Model& model) {
    GLuint buffers[] = {model.vertices, model.indices};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &model.vao);
    model = Model{};
}

std::vector<ModelBuffers::Vertex> ModelBuffers::Interleave(const SkinnedMesh::Primitive& primitive, int material) {
    const size_t count = primitive.positions.size();
    std::vector<Vertex> out(count, Vertex{});
    // Joints and weights count only when both cover the whole primitive; otherwise the weights
    // stay 0 and the vertices are treated as static.
    const bool skinned = primitive.joints.size() == count && primitive.weights.size() == count;
    for (size_t v = 0; v < count; ++v) {
        Vertex& vertex = out[v];
        vertex.material = static_cast<uint16_t>(std::min(material, MaxMaterials - 1));
        const Vector3& p = primitive.positions[v];
        vertex.position[0] = p.x, vertex.position[1] = p.y, vertex.position[2] = p.z;
        if (v < primitive.normals.size()) {
            const Vector3& n = primitive.normals[v];
            vertex.normal[0] = n.x, vertex.normal[1] = n.y, vertex.normal[2] = n.z;
        } else {
            // The zeroed normal has no direction to normalise, so one pointing up stands in for
            // it.
            vertex.normal[1] = 1;
        }
        if (v < primitive.uvs.size()) vertex.uv[0] = primitive.uvs[v].x, vertex.uv[1] = primitive.uvs[v].y;
        if (skinned) {
            std::copy_n(primitive.joints[v].begin(), 4, vertex.joints);
            std::copy_n(primitive.weights[v].begin(), 4, vertex.weights);
        }
    }
    for (const SkinnedMesh::MorphTarget& morph : primitive.morphs) {
        const int slot = MorphSlot(morph.name);
        if (slot < 0) continue;
        // A morph with fewer deltas than there are vertices leaves the remaining ones at 0, that
        // is, unmoved.
        for (size_t v = 0; v < count && v < morph.positionDeltas.size(); ++v) {
            const Vector3& d = morph.positionDeltas[v];
            float* to = out[v].morphs[slot];
            to[0] = d.x, to[1] = d.y, to[2] = d.z;
        }
    }
    return out;
}

void ModelBuffers::AppendCoarse(const std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, Model& model) {
    std::unordered_map<uint64_t, uint32_t> cells;
    std::vector<uint32_t> merged(vertices.size());
    for (size_t v = 0; v < vertices.size(); ++v) {
        const Vertex& vertex = vertices[v];
        const int strongest = static_cast<int>(std::max_element(vertex.weights, vertex.weights + 4) - vertex.weights);
        // 0xFFFF stands for "no weights" and keeps static vertices from merging with those that
        // follow joint 0.
        const uint64_t joint = vertex.weights[strongest] > 0.0f ? vertex.joints[strongest] : 0xFFFF;
        // The joint ends up in the top 16 bits with the x, y and z cells below it. A vertex at x =
        // 0.05 falls in cell 1 and one at -0.01 in cell -1, stored as 65535; floor keeps the two
        // sides of zero apart, where truncation would join them.
        uint64_t key = joint;
        for (const float at : vertex.position) {
            const auto cell = static_cast<int64_t>(std::floor(at / ShadowCell));
            key = key << 16 | static_cast<uint16_t>(cell);
        }
        // emplace leaves an existing cell alone, so the first vertex in a cell stands for the
        // later ones.
        merged[v] = cells.emplace(key, static_cast<uint32_t>(v)).first->second;
    }
    model.coarseFirst = indices.size();
    for (Part& part : model.parts) {
        part.coarseFirst = indices.size();
        for (size_t i = part.first; i + 2 < part.first + static_cast<size_t>(part.count); i += 3) {
            // The corners are copied out before the insert below, which may move the storage being
            // read.
            const uint32_t a = merged[indices[i]], b = merged[indices[i + 1]], c = merged[indices[i + 2]];
            // Two corners in one cell make the triangle a line or a point, which would cover
            // nothing.
            if (a == b || b == c || a == c) continue;
            indices.insert(indices.end(), {a, b, c});
        }
        part.coarseCount = static_cast<GLsizei>(indices.size() - part.coarseFirst);
    }
    model.coarseCount = static_cast<GLsizei>(indices.size() - model.coarseFirst);
}

const ModelBuffers::Model& ModelBuffers::Of(const CharacterModel& source) {
    // A first call makes an empty entry here and fills it below. The returned reference holds
    // until a model with another path turns up at the same address.
    Entry& entry = _models[&source];
    // A model loaded again at the same address is another model.
    if (entry.model && entry.path == source.path) return *entry.model;
    if (entry.model) Release(*entry.model);
    entry.path = source.path;
    entry.model = std::make_unique<Model>();
    Model& model = *entry.model;

    std::vector<std::string> materials;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    constexpr float Far = std::numeric_limits<float>::max();
    Vector3 low(Far, Far, Far), high(-Far, -Far, -Far);
    size_t primitives = 0;
    for (const SkinnedMesh& mesh : source.meshes) {
        for (const SkinnedMesh::Primitive& primitive : mesh.primitives) {
            auto named = std::find(materials.begin(), materials.end(), primitive.material);
            if (named == materials.end()) {
                named = materials.insert(materials.end(), primitive.material);
                model.materials.push_back(primitive.baseColor);
                model.names.push_back(primitive.material);
                model.tintOf.push_back(primitives);
            }
            // Skipped primitives are counted too, so tintOf stays in step with a pose's tints:
            // skin, hair, skin gives two materials pointing at primitives 0 and 1.
            ++primitives;
            if (primitive.indices.empty() || primitive.positions.empty()) continue;
            for (const Vector3& p : primitive.positions) {
                low = Vector3(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
                high = Vector3(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
            }
            const int material = static_cast<int>(named - materials.begin());
            const auto base = static_cast<uint32_t>(vertices.size());
            const std::vector<Vertex> own = Interleave(primitive, material);
            vertices.insert(vertices.end(), own.begin(), own.end());
            // The loader keeps every index within its primitive's vertices.
            model.parts.push_back({indices.size(), static_cast<GLsizei>(primitive.indices.size()), std::min(material, MaxMaterials - 1)});
            for (uint32_t index : primitive.indices) indices.push_back(base + index);
        }
    }
    // If no point was seen, low is still above high and the model keeps its default bounds.
    if (low.x <= high.x) model.low = low, model.high = high;
    // Taken before the coarse triangles are added, so a draw of count indices stops short of them.
    model.count = static_cast<GLsizei>(indices.size());
    AppendCoarse(vertices, indices, model);
    // With nothing to draw the vao stays 0, and the entry is still cached.
    if (indices.empty()) return model;

    glGenVertexArrays(1, &model.vao);
    glBindVertexArray(model.vao);
    glGenBuffers(1, &model.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, model.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    auto floats = [](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), GlBufferOffset(offset));
    };
    floats(0, 3, offsetof(Vertex, position));
    floats(1, 3, offsetof(Vertex, normal));
    floats(2, 2, offsetof(Vertex, uv));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 4, GL_UNSIGNED_SHORT, sizeof(Vertex), GlBufferOffset(offsetof(Vertex, joints)));
    floats(4, 4, offsetof(Vertex, weights));
    // Slot 2, for example, starts 24 bytes into morphs and goes to location 7.
    for (GLuint m = 0; m < FaceMorphCount; ++m) floats(5 + m, 3, offsetof(Vertex, morphs) + m * 3 * sizeof(float));
    glEnableVertexAttribArray(9);
    glVertexAttribIPointer(9, 1, GL_UNSIGNED_SHORT, sizeof(Vertex), GlBufferOffset(offsetof(Vertex, material)));
    glGenBuffers(1, &model.indices);
    // The vertex array records this binding, so it has to be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, model.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    return model;
}
