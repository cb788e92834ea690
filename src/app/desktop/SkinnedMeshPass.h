#pragma once
// Draws the characters an animator has posed: each model's meshes skinned on the GPU (four joint
// weights a vertex, the same blend as SkinnedMesh::SkinPositions), the face's morphs applied by the
// pose's weights, each material's colour times the pose's tint (tints go by primitive), and the attachments (hair,
// glasses) at their socket joints. Lit as the shapes are (the renderer hands in its fragment
// shader and this frame's light), and cast into the shadow map (from coarse triangles where its
// texels are wider than the coarse cells of ModelBuffers). Characters are added while the
// scene is gathered and drawn later the same frame, so a pose must outlive the frame's Render.
// Needs a current GL context from Init to destruction.
#include <array>
#include <string>
#include <vector>

#include "app/desktop/GlHeaders.h"
#include "app/desktop/ModelBuffers.h"
#include "platform/anim/PosedSkeleton.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

class ShadowMap;

class SkinnedMeshPass {
public:
    static constexpr int MaxJoints = 64;  // joints past these hold no vertex

    struct Lighting {
        Matrix4x4 viewProjection, shadowMatrix;
        Vector3 light;  // the way it travels
        float skyAmbient[3], groundAmbient[3], sun[3];
        float shadowStrength = 0;  // 0: no shadow map this frame
    };

    SkinnedMeshPass() = default;
    ~SkinnedMeshPass();
    SkinnedMeshPass(const SkinnedMeshPass&) = delete;
    SkinnedMeshPass& operator=(const SkinnedMeshPass&) = delete;

    // `fragmentSource` reads vNormal, vUv, vColor, vShadow and vEmissive, as the shape shader does.
    bool Init(const char* fragmentSource);
    void Clear() { _characters.clear(); }
    // What dresses one material of a character's model: a texture in place of its base colour.
    struct Dress {
        GLuint texture = 0;  // none
        std::string surface;
    };
    // A character whose model space `world` places (nothing when the pose has no model).
    void Add(const PosedSkeleton& pose, const Matrix4x4& world, const Dress& dress);
    bool Empty() const { return _characters.empty(); }
    // Widens the shadow map's view round every character added.
    void AddCasters(ShadowMap& shadowMap);
    // Between ShadowMap::Begin and End; `coarse` draws the models' coarse triangles (ModelBuffers).
    void DrawShadows(const Matrix4x4& lightViewProjection, bool coarse = false);
    // The opaque parts, then the see-through ones blended without writing depth; the shadow map
    // is bound to texture unit 1.
    void Draw(const Lighting& lighting);
    int CharactersDrawn() const { return _drawn; }
    int ModelsUploaded() const { return _buffers.Uploaded(); }

private:
    struct Character {
        const PosedSkeleton* pose;
        Matrix4x4 world;
        Dress dress;
    };
    struct Program {
        GLuint id = 0;
        GLint viewProjection = -1, model = -1, joints = -1, jointCount = -1, face = -1, colors = -1;
        GLint shadowMatrix = -1, light = -1, skyAmbient = -1, groundAmbient = -1, sun = -1, textured = -1;
        GLint texture = -1, shadowMap = -1, shadowStrength = -1, uvScale = -1;
    };
    enum class Layer { Opaque, SeeThrough, Shadow };

    bool Build(Program& program, const char* vertexSource, const char* fragmentSource, const std::string& what);
    void DrawCharacter(const Program& program, const Character& character, Layer layer);
    void DrawModel(const Program& program, const ModelBuffers::Model& model, const Matrix4x4& world,
                   const std::vector<Matrix4x4>* skin, const PosedSkeleton* pose, const Color& tint, const Dress& dress,
                   Layer layer);

    Program _lit, _depth;
    ModelBuffers _buffers;
    std::vector<Character> _characters;
    bool _coarse = false;  // the shadow pass draws coarse models
    int _drawn = 0;
};
