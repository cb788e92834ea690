#pragma once
// The GPU copy of each CharacterModel drawn: one vertex array for the whole model (position, normal,
// uv, four joints and weights, the face's four morph deltas and the vertex's material), so an
// opaque model is one draw call, uploaded the first time the model is drawn and kept until
// destruction. Materials are numbered in the order they first appear over the primitives; a pose's
// tints go by primitive, and a material takes its first primitive's. Each part also has a coarse
// run of triangles for shadow maps whose texels are wider than ShadowCell: vertices within a cell
// that follow the same joint most are merged into one of them, so the coarse triangles bend with
// the same skin. Needs a current GL context from the first Of to destruction.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/GlHeaders.h"
#include "platform/anim/CharacterModel.h"
#include "platform/anim/PosedSkeleton.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class ModelBuffers {
public:
    static constexpr int MaxMaterials = 16;  // a model's materials past these take the last one's colour
    static constexpr float ShadowCell = 0.03f;  // metres

    // Per vertex: what the skinning shader reads, at attribute locations 0 to 4, morphs from 5 to 8
    // and the material at 9. A vertex of a static primitive has no weights.
    struct Vertex {
        float position[3];
        float normal[3];
        float uv[2];
        uint16_t joints[4];
        float weights[4];
        float morphs[FaceMorphCount][3];
        uint16_t material;
    };
    // One primitive's run of the model's indices.
    struct Part {
        size_t first = 0;  // in indices
        GLsizei count = 0;
        int material = 0;
        size_t coarseFirst = 0;  // the coarse run, after every part's own
        GLsizei coarseCount = 0;
    };
    struct Model {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei count = 0;  // every index
        size_t coarseFirst = 0;  // the coarse runs of every part, one after another
        GLsizei coarseCount = 0;
        std::vector<Part> parts;
        std::vector<Color> materials;      // base colour of each
        std::vector<std::string> names;    // of each material
        std::vector<size_t> tintOf;        // each material's first primitive, over all the meshes
        Vector3 low, high;  // rest-pose bounds in model space
    };

    ModelBuffers() = default;
    ~ModelBuffers();
    ModelBuffers(const ModelBuffers&) = delete;
    ModelBuffers& operator=(const ModelBuffers&) = delete;

    const Model& Of(const CharacterModel& model);
    int Uploaded() const { return static_cast<int>(_models.size()); }

    // The vertices of one primitive as the shader reads them; a morph the face does not name is left out.
    static std::vector<Vertex> Interleave(const SkinnedMesh::Primitive& primitive, int material);

    // Each part's coarse triangles, appended to `indices` (the parts' own runs of it).
    static void AppendCoarse(const std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, Model& model);

private:
    struct Entry {
        std::string path;
        std::unique_ptr<Model> model;
    };
    std::unordered_map<const CharacterModel*, Entry> _models;
    void Release(Model& model);
};
