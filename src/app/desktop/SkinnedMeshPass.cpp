#include "app/desktop/SkinnedMeshPass.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "app/desktop/GlProgram.h"
#include "app/desktop/ShadowMap.h"
#include "platform/engine/Log.h"

namespace {
// The blend SkinnedMesh::SkinPositions works on the CPU: weights of joints out of range count for
// nothing, the rest are divided by their sum, and a vertex with none stays put.
const char* const SkinningSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in uvec4 aJoints;
layout(location = 4) in vec4 aWeights;
layout(location = 5) in vec3 aHappy;
layout(location = 6) in vec3 aSad;
layout(location = 7) in vec3 aTalk;
layout(location = 8) in vec3 aBlink;
layout(location = 9) in uint aMaterial;
uniform mat4 uModel;
uniform mat4 uJoints[64];
uniform int uJointCount;
uniform vec4 uFace;
mat4 Skin() {
    mat4 sum = mat4(0.0);
    float total = 0.0;
    for (int k = 0; k < 4; ++k) {
        int joint = int(aJoints[k]);
        float weight = aWeights[k];
        if (weight <= 0.0 || joint >= uJointCount) continue;
        sum += uJoints[joint] * weight;
        total += weight;
    }
    return total > 0.0 ? sum / total : mat4(1.0);
}
vec3 Morphed() { return aPosition + aHappy * uFace.x + aSad * uFace.y + aTalk * uFace.z + aBlink * uFace.w; }
)";

// Attachments: placed by uModel alone, with no joint.
const char* const LitMain = R"(
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uColors[16];
uniform float uUvScale;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
out float vEmissive;
void main() {
    mat4 placed = uModel * Skin();
    vNormal = mat3(placed) * aNormal;
    vUv = aUv * uUvScale;
    vColor = uColors[aMaterial];
    vEmissive = 0.0;
    vec4 world = placed * vec4(Morphed(), 1.0);
    vShadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * 0.03, 1.0);
    gl_Position = uViewProjection * world;
}
)";

const char* const DepthMain = R"(
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * Skin() * vec4(Morphed(), 1.0); }
)";

// A body's vertices in the world, captured once a frame for the two passes below.
const char* const SkinMain = R"(
out vec3 vWorld;
out vec3 vWorldNormal;
void main() {
    mat4 placed = uModel * Skin();
    vWorldNormal = mat3(placed) * aNormal;
    vWorld = (placed * vec4(Morphed(), 1.0)).xyz;
    gl_Position = vec4(vWorld, 1.0);
}
)";
const std::vector<const char*> SkinnedOutputs = {"vWorld", "vWorldNormal"};
constexpr GLsizei SkinnedStride = 6 * sizeof(float);

// Bodies from their skinned buffer: aPosition and aNormal are already in the world.
const char* const LitSkinnedMain = R"(
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uColors[16];
uniform float uUvScale;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
out float vEmissive;
void main() {
    vNormal = aNormal;
    vUv = aUv * uUvScale;
    vColor = uColors[aMaterial];
    vEmissive = 0.0;
    vShadow = uShadowMatrix * vec4(aPosition + normalize(aNormal) * 0.03, 1.0);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const DepthSkinnedMain = R"(
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * vec4(aPosition, 1.0); }
)";

const char* const SkinDepthFragmentSource = R"(#version 330 core
void main() {}
)";

// Models keep glTF's counter-clockwise front faces, which the game's left-handed space turns clockwise.
constexpr GLenum ModelFrontFace = GL_CW;

// Times a dress's pattern repeats over a model's UV map, so each of the map's islands (a back, a
// sleeve) shows a few of its stripes or checks rather than a stretch of one.
constexpr float DressRepeat = 3.0f;

// Room round a character's rest bounds for arms and legs a pose reaches out with.
constexpr float PoseMargin = 0.5f;
}  // namespace

SkinnedMeshPass::~SkinnedMeshPass() {
    for (const Program* program : {&_lit, &_depth, &_skin, &_litSkinned, &_depthSkinned})
        if (program->id) glDeleteProgram(program->id);
    for (Skinned& body : _bodies) {
        glDeleteBuffers(1, &body.buffer);
        glDeleteVertexArrays(1, &body.vao);
    }
}

bool SkinnedMeshPass::Build(Program& program, const char* vertexSource, const char* fragmentSource,
                            const std::string& what, const std::vector<const char*>& captured) {
    std::string error;
    const std::string vertex = std::string(SkinningSource) + vertexSource;
    program.id = BuildGlProgram(vertex.c_str(), fragmentSource, error, captured);
    if (!program.id) {
        Debug::LogError("renderer: the " + what + " shader does not build: " + error);
        return false;
    }
    auto at = [&](const char* name) { return glGetUniformLocation(program.id, name); };
    program.viewProjection = at("uViewProjection");
    program.model = at("uModel");
    program.joints = at("uJoints");
    program.jointCount = at("uJointCount");
    program.face = at("uFace");
    program.colors = at("uColors");
    program.shadowMatrix = at("uShadowMatrix");
    program.light = at("uLight");
    program.skyAmbient = at("uSkyAmbient");
    program.groundAmbient = at("uGroundAmbient");
    program.sun = at("uSun");
    program.textured = at("uTextured");
    program.texture = at("uTexture");
    program.shadowMap = at("uShadowMap");
    program.shadowStrength = at("uShadowStrength");
    program.uvScale = at("uUvScale");
    return true;
}

bool SkinnedMeshPass::Init(const char* fragmentSource) {
    return Build(_lit, LitMain, fragmentSource, "skinned mesh") &&
           Build(_depth, DepthMain, SkinDepthFragmentSource, "skinned shadow depth") &&
           Build(_skin, SkinMain, SkinDepthFragmentSource, "skinning", SkinnedOutputs) &&
           Build(_litSkinned, LitSkinnedMain, fragmentSource, "skinned body") &&
           Build(_depthSkinned, DepthSkinnedMain, SkinDepthFragmentSource, "skinned body depth");
}

void SkinnedMeshPass::Add(const PosedSkeleton& pose, const Matrix4x4& world, const Dress& dress) {
    if (!pose.model) return;
    const int uploaded = _buffers.Uploaded();
    _buffers.Of(*pose.model);
    // Said once, when the model is first uploaded.
    if (_buffers.Uploaded() > uploaded && pose.model->skeleton.JointCount() > MaxJoints)
        Debug::LogError("renderer: " + pose.model->path + " has " + std::to_string(pose.model->skeleton.JointCount()) +
                        " joints; the window moves no vertex by those past the first " + std::to_string(MaxJoints));
    for (const PosedSkeleton::Attachment& attachment : pose.attachments)
        if (attachment.model) _buffers.Of(*attachment.model);
    _characters.push_back({&pose, world, dress});
    _skinned = false;
}

void SkinnedMeshPass::AddCasters(ShadowMap& shadowMap) {
    for (const Character& character : _characters) {
        const ModelBuffers::Model& model = _buffers.Of(*character.pose->model);
        const Vector3 centre = (model.low + model.high) * 0.5f;
        const Vector3 half = (model.high - model.low) * 0.5f + Vector3(PoseMargin, PoseMargin, PoseMargin);
        shadowMap.AddCaster(character.world * Matrix4x4::TRS(centre, Quaternion::Identity(), Vector3::One()), half);
    }
}

void SkinnedMeshPass::Skin() {
    if (_skinned) return;
    _skinned = true;
    if (_characters.empty()) return;
    if (_bodies.size() < _characters.size()) _bodies.resize(_characters.size());
    glUseProgram(_skin.id);
    glEnable(GL_RASTERIZER_DISCARD);
    for (size_t i = 0; i < _characters.size(); ++i) {
        const Character& character = _characters[i];
        const PosedSkeleton& pose = *character.pose;
        const ModelBuffers::Model& model = _buffers.Of(*pose.model);
        if (!model.vao) continue;
        Skinned& body = _bodies[i];
        if (!body.buffer) {
            glGenBuffers(1, &body.buffer);
            glGenVertexArrays(1, &body.vao);
        }
        const GLsizeiptr bytes = static_cast<GLsizeiptr>(model.vertexCount) * SkinnedStride;
        if (bytes > body.capacity) {
            glBindBuffer(GL_ARRAY_BUFFER, body.buffer);
            glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_COPY);
            body.capacity = bytes;
        }
        // The body's array reads the skinned buffer and, for the rest, the model's own; set every
        // frame, since the character in this slot may wear another model.
        glBindVertexArray(body.vao);
        glBindBuffer(GL_ARRAY_BUFFER, body.buffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, SkinnedStride, GlBufferOffset(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, SkinnedStride, GlBufferOffset(3 * sizeof(float)));
        glBindBuffer(GL_ARRAY_BUFFER, model.vertices);
        using Vertex = ModelBuffers::Vertex;
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), GlBufferOffset(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(9);
        glVertexAttribIPointer(9, 1, GL_UNSIGNED_SHORT, sizeof(Vertex), GlBufferOffset(offsetof(Vertex, material)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, model.indices);
        glBindBuffer(GL_ARRAY_BUFFER, 0);

        glUniformMatrix4fv(_skin.model, 1, GL_FALSE, character.world.Data());
        const int joints = std::min(static_cast<int>(pose.skin.size()), MaxJoints);
        if (joints > 0) glUniformMatrix4fv(_skin.joints, joints, GL_FALSE, pose.skin[0].Data());
        glUniform1i(_skin.jointCount, joints);
        glUniform4f(_skin.face, pose.face[0], pose.face[1], pose.face[2], pose.face[3]);
        glBindVertexArray(model.vao);
        glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, body.buffer);
        glBeginTransformFeedback(GL_POINTS);
        glDrawArrays(GL_POINTS, 0, model.vertexCount);
        glEndTransformFeedback();
        // A buffer still bound for capture may not be drawn from (WebGL 2 refuses it).
        glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
    }
    glDisable(GL_RASTERIZER_DISCARD);
    glBindVertexArray(0);
}

void SkinnedMeshPass::DrawShadows(const Matrix4x4& lightViewProjection, bool coarse) {
    if (_characters.empty()) return;
    _coarse = coarse;
    Skin();
    for (const Program* program : {&_depth, &_depthSkinned}) {
        glUseProgram(program->id);
        glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, lightViewProjection.Data());
    }
    glEnable(GL_CULL_FACE);
    glFrontFace(ModelFrontFace);
    for (size_t i = 0; i < _characters.size(); ++i) DrawCharacter(_depthSkinned, _depth, i, Layer::Shadow);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void SkinnedMeshPass::SetLighting(const Program& program, const Lighting& lighting) {
    glUseProgram(program.id);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, lighting.viewProjection.Data());
    glUniformMatrix4fv(program.shadowMatrix, 1, GL_FALSE, lighting.shadowMatrix.Data());
    glUniform3f(program.light, lighting.light.x, lighting.light.y, lighting.light.z);
    glUniform3fv(program.skyAmbient, 1, lighting.skyAmbient);
    glUniform3fv(program.groundAmbient, 1, lighting.groundAmbient);
    glUniform3fv(program.sun, 1, lighting.sun);
    glUniform1f(program.shadowStrength, lighting.shadowStrength);
    glUniform1i(program.textured, 0);
    glUniform1f(program.uvScale, 1.0f);
    glUniform1i(program.texture, 0);
    glUniform1i(program.shadowMap, 1);
}

void SkinnedMeshPass::Draw(const Lighting& lighting) {
    _drawn = 0;
    if (_characters.empty()) return;
    Skin();
    SetLighting(_lit, lighting);
    SetLighting(_litSkinned, lighting);
    glEnable(GL_CULL_FACE);
    glFrontFace(ModelFrontFace);
    for (size_t i = 0; i < _characters.size(); ++i) DrawCharacter(_litSkinned, _lit, i, Layer::Opaque);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (size_t i = 0; i < _characters.size(); ++i) DrawCharacter(_litSkinned, _lit, i, Layer::SeeThrough);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    _drawn = static_cast<int>(_characters.size());
}

void SkinnedMeshPass::DrawCharacter(const Program& body, const Program& parts, size_t index, Layer layer) {
    const Character& character = _characters[index];
    const PosedSkeleton& pose = *character.pose;
    if (index < _bodies.size() && _bodies[index].vao) {
        glUseProgram(body.id);
        DrawModel(body, _buffers.Of(*pose.model), _bodies[index].vao, nullptr, &pose, Color(1, 1, 1, 1),
                  character.dress, layer);
    }
    bool used = false;
    for (const PosedSkeleton::Attachment& attachment : pose.attachments) {
        if (!attachment.model || attachment.joint < 0 || static_cast<size_t>(attachment.joint) >= pose.jointModel.size())
            continue;
        if (!used) glUseProgram(parts.id), used = true;
        const Matrix4x4 at = character.world * pose.jointModel[static_cast<size_t>(attachment.joint)] * attachment.offset;
        const ModelBuffers::Model& model = _buffers.Of(*attachment.model);
        DrawModel(parts, model, model.vao, &at, nullptr, attachment.tint, Dress{}, layer);
    }
}

void SkinnedMeshPass::DrawModel(const Program& program, const ModelBuffers::Model& model, GLuint vao,
                                const Matrix4x4* world, const PosedSkeleton* pose, const Color& tint,
                                const Dress& dress, Layer layer) {
    if (!vao) return;
    int dressed = -1;  // the material the dress's texture covers
    if (dress.texture && layer != Layer::Shadow) {
        auto named = std::find(model.names.begin(), model.names.end(), dress.surface);
        if (named != model.names.end() && named - model.names.begin() < ModelBuffers::MaxMaterials)
            dressed = static_cast<int>(named - model.names.begin());
    }
    std::array<float, ModelBuffers::MaxMaterials * 4> colors{};
    bool allOpaque = true;
    const size_t materials = std::min<size_t>(model.materials.size(), ModelBuffers::MaxMaterials);
    for (size_t m = 0; m < materials; ++m) {
        const size_t primitive = model.tintOf[m];
        const Color& by = pose && primitive < pose->tints.size() ? pose->tints[primitive] : tint;
        // A dressed material shows its texture in place of its base colour.
        const Color base = static_cast<int>(m) == dressed ? Color::White() : model.materials[m];
        const float rgba[] = {base.r * by.r, base.g * by.g, base.b * by.b, base.a * by.a};
        std::copy_n(rgba, 4, colors.data() + m * 4);
        allOpaque = allOpaque && rgba[3] >= 1.0f;
    }
    if (allOpaque && layer == Layer::SeeThrough) return;
    if (world) {
        glUniformMatrix4fv(program.model, 1, GL_FALSE, world->Data());
        glUniform1i(program.jointCount, 0);
        glUniform4f(program.face, 0, 0, 0, 0);
    }
    if (layer != Layer::Shadow) glUniform4fv(program.colors, static_cast<GLsizei>(materials), colors.data());
    glBindVertexArray(vao);
    // The usual character is all opaque and undressed: one call. Otherwise each part goes in its own layer.
    const bool coarse = _coarse && layer == Layer::Shadow;
    if (allOpaque && dressed < 0) {
        if (coarse) glDrawElements(GL_TRIANGLES, model.coarseCount, GL_UNSIGNED_INT, GlBufferOffset(model.coarseFirst * sizeof(uint32_t)));
        else glDrawElements(GL_TRIANGLES, model.count, GL_UNSIGNED_INT, nullptr);
        return;
    }
    for (const ModelBuffers::Part& part : model.parts) {
        const float alpha = colors[static_cast<size_t>(part.material) * 4 + 3];
        if (alpha <= 0.0f || (alpha >= 1.0f) != (layer != Layer::SeeThrough)) continue;
        if (coarse) {
            glDrawElements(GL_TRIANGLES, part.coarseCount, GL_UNSIGNED_INT, GlBufferOffset(part.coarseFirst * sizeof(uint32_t)));
            continue;
        }
        const bool textured = part.material == dressed;
        if (textured) {
            glUniform1i(program.textured, 1);
            glUniform1f(program.uvScale, DressRepeat);
            glBindTexture(GL_TEXTURE_2D, dress.texture);
        }
        glDrawElements(GL_TRIANGLES, part.count, GL_UNSIGNED_INT, GlBufferOffset(part.first * sizeof(uint32_t)));
        if (textured) {
            glUniform1i(program.textured, 0);
            glUniform1f(program.uvScale, 1.0f);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
    }
}
