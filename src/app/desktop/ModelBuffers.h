#pragma once
// The GPU copy of each CharacterModel drawn: one vertex array per primitive (position, normal, uv,
// four joints and weights, and the face's four morph deltas), uploaded the first time the model is
// drawn and kept until destruction, with each primitive's material slot (materials numbered in
// the order they first appear over the primitives, as a pose's tints are) and the model's rest
// bounds. Needs a current GL context from the first Of to destruction.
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
    // Per vertex: what the skinning shader reads, at attribute locations 0 to 4, morphs from 5.
    struct Vertex {
        float position[3];
        float normal[3];
        float uv[2];
        uint16_t joints[4];
        float weights[4];
        float morphs[FaceMorphCount][3];
    };
    struct Part {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei count = 0;
        Color baseColor{1, 1, 1, 1};
        int material = 0;  // into a pose's tints
        bool skinned = false;
    };
    struct Model {
        std::vector<Part> parts;
        Vector3 low, high;  // rest-pose bounds in model space
    };

    ModelBuffers() = default;
    ~ModelBuffers();
    ModelBuffers(const ModelBuffers&) = delete;
    ModelBuffers& operator=(const ModelBuffers&) = delete;

    const Model& Of(const CharacterModel& model);
    int Uploaded() const { return static_cast<int>(_models.size()); }

    // The vertices of one primitive as the shader reads them; a morph the face does not name is left out.
    static std::vector<Vertex> Interleave(const SkinnedMesh::Primitive& primitive);

private:
    struct Entry {
        std::string path;
        std::unique_ptr<Model> model;
    };
    std::unordered_map<const CharacterModel*, Entry> _models;
    void Release(Model& model);
};
