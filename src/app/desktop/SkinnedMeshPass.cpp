/*
 * Draws posed characters with two programs that share one skinning and morphing source: one lit
 * for the frame, one writing only depth for the shadow map. Add queues a character and gets its
 * models into the buffers; AddCasters, DrawShadows and Draw then walk that queue until Clear
 * empties it. Each drawing pass goes through DrawCharacter, which places the body and its
 * attachments, to DrawModel, which works out colours and picks the parts that belong to the
 * current layer. AddCasters has to run before the light's matrix is taken from the shadow map,
 * because it widens the bounds behind it.
 */
#include "app/desktop/SkinnedMeshPass.h"

#include <algorithm>
#include <string>

#include "app/desktop/GlProgram.h"
#include "app/desktop/ShadowMap.h"
#include "platform/base/Log.h"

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

// The shadow lookup uses a point moved 0.03 along the normal, which keeps a lit surface from
// shadowing itself. uColors is filled with up to ModelBuffers::MaxMaterials entries, so its 16 has
// to cover that limit, just as uJoints has to cover MaxJoints.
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

// Skins and morphs exactly as the lit program does, so a shadow follows the pose and face;
// uViewProjection receives the light's matrix here.
const char* const DepthMain = R"(
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * Skin() * vec4(Morphed(), 1.0); }
)";

// Depth is written without any fragment output, so the body stays empty.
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
    if (_lit.id) glDeleteProgram(_lit.id);
    if (_depth.id) glDeleteProgram(_depth.id);
}

// The shared source is put in front of vertexSource and already holds the #version line, which
// must come first, so vertexSource may not bring its own.
bool SkinnedMeshPass::Build(Program& program, const char* vertexSource, const char* fragmentSource,
                            const std::string& what) {
    std::string error;
    const std::string vertex = std::string(SkinningSource) + vertexSource;
    program.id = BuildGlProgram(vertex.c_str(), fragmentSource, error);
    if (!program.id) {
        Debug::LogError("renderer: the " + what + " shader does not build: " + error);
        return false;
    }
    // A uniform the program lacks gives -1, which the glUniform calls ignore. That lets one
    // Program struct serve both: the depth program has no colours, light or texture.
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
           Build(_depth, DepthMain, SkinDepthFragmentSource, "skinned shadow depth");
}

// Keeps the pose's address but its own copies of world and dress, so only the pose has to stay
// alive and in place until the drawing is done.
void SkinnedMeshPass::Add(const PosedSkeleton& pose, const Matrix4x4& world, const Dress& dress) {
    if (!pose.model) return;
    // Comparing the count before and after Of shows whether this call brought in a new model.
    const int uploaded = _buffers.Uploaded();
    _buffers.Of(*pose.model);
    // Said once, when the model is first uploaded.
    if (_buffers.Uploaded() > uploaded && pose.model->skeleton.JointCount() > MaxJoints)
        Debug::LogError("renderer: " + pose.model->path + " has " + std::to_string(pose.model->skeleton.JointCount()) +
                        " joints; the window moves no vertex by those past the first " + std::to_string(MaxJoints));
    for (const PosedSkeleton::Attachment& attachment : pose.attachments)
        if (attachment.model) _buffers.Of(*attachment.model);
    _characters.push_back({&pose, world, dress});
}

// AddCaster takes a box about the origin, so the box is first shifted to the model's centre. Rest
// bounds from (-0.3, 0, -0.2) to (0.3, 1.8, 0.2) give centre (0, 0.9, 0) and half extent (0.8,
// 1.4, 0.7) with PoseMargin added. The margin is in model space, so world scales it too.
void SkinnedMeshPass::AddCasters(ShadowMap& shadowMap) {
    for (const Character& character : _characters) {
        const ModelBuffers::Model& model = _buffers.Of(*character.pose->model);
        const Vector3 centre = (model.low + model.high) * 0.5f;
        const Vector3 half = (model.high - model.low) * 0.5f + Vector3(PoseMargin, PoseMargin, PoseMargin);
        shadowMap.AddCaster(character.world * Matrix4x4::TRS(centre, Quaternion::Identity(), Vector3::One()), half);
    }
}

void SkinnedMeshPass::DrawShadows(const Matrix4x4& lightViewProjection, bool coarse) {
    if (_characters.empty()) return;
    _coarse = coarse;
    glUseProgram(_depth.id);
    glUniformMatrix4fv(_depth.viewProjection, 1, GL_FALSE, lightViewProjection.Data());
    // ShadowMap::UseProgram turns culling off, so it has to be turned on again here. It stays on
    // afterwards, while the front face goes back to counter-clockwise for whatever is drawn next.
    glEnable(GL_CULL_FACE);
    glFrontFace(ModelFrontFace);
    for (const Character& character : _characters) DrawCharacter(_depth, character, Layer::Shadow);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void SkinnedMeshPass::Draw(const Lighting& lighting) {
    // Reset before the early return, so a frame without characters reports none.
    _drawn = 0;
    if (_characters.empty()) return;
    glUseProgram(_lit.id);
    glUniformMatrix4fv(_lit.viewProjection, 1, GL_FALSE, lighting.viewProjection.Data());
    glUniformMatrix4fv(_lit.shadowMatrix, 1, GL_FALSE, lighting.shadowMatrix.Data());
    glUniform3f(_lit.light, lighting.light.x, lighting.light.y, lighting.light.z);
    glUniform3fv(_lit.skyAmbient, 1, lighting.skyAmbient);
    glUniform3fv(_lit.groundAmbient, 1, lighting.groundAmbient);
    glUniform3fv(_lit.sun, 1, lighting.sun);
    glUniform1f(_lit.shadowStrength, lighting.shadowStrength);
    // Plain colour and unscaled UVs are the resting state: DrawModel changes them for a dressed
    // part and puts them back after it.
    glUniform1i(_lit.textured, 0);
    glUniform1f(_lit.uvScale, 1.0f);
    glUniform1i(_lit.texture, 0);
    glUniform1i(_lit.shadowMap, 1);
    glEnable(GL_CULL_FACE);
    glFrontFace(ModelFrontFace);
    // All characters' opaque parts go first, so that see-through parts blend over finished bodies,
    // including those of characters later in the queue.
    for (const Character& character : _characters) DrawCharacter(_lit, character, Layer::Opaque);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through parts still test depth but do not write it, so one does not cut out another
    // behind it. With culling off their back sides show as well.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const Character& character : _characters) DrawCharacter(_lit, character, Layer::SeeThrough);
    // The mask must be on again before the next depth clear, which would otherwise do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    _drawn = static_cast<int>(_characters.size());
}

void SkinnedMeshPass::DrawCharacter(const Program& program, const Character& character, Layer layer) {
    const PosedSkeleton& pose = *character.pose;
    DrawModel(program, _buffers.Of(*pose.model), character.world, &pose.skin, &pose, Color(1, 1, 1, 1), character.dress,
              layer);
    for (const PosedSkeleton::Attachment& attachment : pose.attachments) {
        // An attachment without a model, or whose joint the pose does not have, is skipped and the
        // rest are still drawn.
        if (!attachment.model || attachment.joint < 0 || static_cast<size_t>(attachment.joint) >= pose.jointModel.size())
            continue;
        // Read from right to left: the offset places the attachment at its joint, the joint's
        // matrix takes it into the character's model space, and world takes it into the scene.
        const Matrix4x4 at = character.world * pose.jointModel[static_cast<size_t>(attachment.joint)] * attachment.offset;
        // Without a skin the joint count is 0, so the shader's Skin gives the identity and the
        // attachment moves rigidly. Without a pose it has no face morphs and takes its single
        // tint.
        DrawModel(program, _buffers.Of(*attachment.model), at, nullptr, nullptr, attachment.tint, Dress{}, layer);
    }
}

void SkinnedMeshPass::DrawModel(const Program& program, const ModelBuffers::Model& model, const Matrix4x4& world,
                                const std::vector<Matrix4x4>* skin, const PosedSkeleton* pose, const Color& tint,
                                const Dress& dress, Layer layer) {
    if (!model.vao) return;
    int dressed = -1;  // the material the dress's texture covers
    if (dress.texture && layer != Layer::Shadow) {
        // The first material with the dress's name wins. No match, or one past MaxMaterials,
        // leaves dressed at -1 and the model in its own colours.
        auto named = std::find(model.names.begin(), model.names.end(), dress.surface);
        if (named != model.names.end() && named - model.names.begin() < ModelBuffers::MaxMaterials)
            dressed = static_cast<int>(named - model.names.begin());
    }
    std::array<float, ModelBuffers::MaxMaterials * 4> colors{};
    bool allOpaque = true;
    const size_t materials = std::min<size_t>(model.materials.size(), ModelBuffers::MaxMaterials);
    for (size_t m = 0; m < materials; ++m) {
        // Tints go by primitive, not by material, hence the lookup through tintOf. A primitive
        // beyond the pose's tints falls back to the tint passed in.
        const size_t primitive = model.tintOf[m];
        const Color& by = pose && primitive < pose->tints.size() ? pose->tints[primitive] : tint;
        // A dressed material shows its texture in place of its base colour.
        const Color base = static_cast<int>(m) == dressed ? Color::White() : model.materials[m];
        const float rgba[] = {base.r * by.r, base.g * by.g, base.b * by.b, base.a * by.a};
        std::copy_n(rgba, 4, colors.data() + m * 4);
        // Alpha is base times tint: 1.0 with a tint of 0.5 gives 0.5 and makes the model not all
        // opaque. A hidden part with alpha 0 does the same, which sends the model to the
        // part-by-part loop.
        allOpaque = allOpaque && rgba[3] >= 1.0f;
    }
    // Leaves before any uniform is set, so an opaque model costs no GL calls in the see-through
    // layer.
    if (allOpaque && layer == Layer::SeeThrough) return;
    glUniformMatrix4fv(program.model, 1, GL_FALSE, world.Data());
    // A skin of 80 joints uploads 64. A vertex weighted 0.75 to joint 3 and 0.25 to joint 70 then
    // follows joint 3 alone, since the shader divides by the 0.75 that counted.
    const int joints = skin ? std::min(static_cast<int>(skin->size()), MaxJoints) : 0;
    // The check also keeps an empty skin from being indexed at 0.
    if (joints > 0) glUniformMatrix4fv(program.joints, joints, GL_FALSE, (*skin)[0].Data());
    glUniform1i(program.jointCount, joints);
    const std::array<float, FaceMorphCount> face = pose ? pose->face : std::array<float, FaceMorphCount>{};
    // The order has to match the shader's Morphed: happy, sad, talk, blink.
    glUniform4f(program.face, face[0], face[1], face[2], face[3]);
    if (layer != Layer::Shadow) glUniform4fv(program.colors, static_cast<GLsizei>(materials), colors.data());
    glBindVertexArray(model.vao);
    // The usual character is all opaque and undressed: one call. Otherwise each part goes in its own layer.
    const bool coarse = _coarse && layer == Layer::Shadow;
    if (allOpaque && dressed < 0) {
        // Index offsets are given in bytes: a first index of 300 starts at 300 * 4 = 1200.
        if (coarse)
            glDrawElements(GL_TRIANGLES, model.coarseCount, GL_UNSIGNED_INT, GlBufferOffset(model.coarseFirst * sizeof(uint32_t)));
        else
            glDrawElements(GL_TRIANGLES, model.count, GL_UNSIGNED_INT, nullptr);
        return;
    }
    for (const ModelBuffers::Part& part : model.parts) {
        const float alpha = colors[static_cast<size_t>(part.material) * 4 + 3];
        // Alpha 0 or less is drawn in no layer. Alpha 1 or more goes to Opaque and Shadow, and
        // anything between only to SeeThrough: at 0.5 the Opaque layer compares false with true
        // and skips it. So a see-through part casts no shadow.
        if (alpha <= 0.0f || (alpha >= 1.0f) != (layer != Layer::SeeThrough)) continue;
        if (coarse) {
            glDrawElements(GL_TRIANGLES, part.coarseCount, GL_UNSIGNED_INT, GlBufferOffset(part.coarseFirst * sizeof(uint32_t)));
            continue;
        }
        // In the shadow layer dressed is -1, so the depth program draws no part as textured.
        const bool textured = part.material == dressed;
        if (textured) {
            glUniform1i(program.textured, 1);
            glUniform1f(program.uvScale, DressRepeat);
            glBindTexture(GL_TEXTURE_2D, dress.texture);
        }
        glDrawElements(GL_TRIANGLES, part.count, GL_UNSIGNED_INT, GlBufferOffset(part.first * sizeof(uint32_t)));
        // Put back at once, or the next part or character would be drawn with this dress's texture
        // and scale.
        if (textured) {
            glUniform1i(program.textured, 0);
            glUniform1f(program.uvScale, 1.0f);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
    }
}
