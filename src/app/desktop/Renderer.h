#pragma once
// Draws the 3D world with OpenGL 3.3 core: every active, enabled ShapeRenderer in the running scenes,
// lit by a sky and ground ambient and one directional light (the scene's first active Light, else a
// fixed one without cast shadows), seen from the camera the camera source picks, under a gradient
// sky when the camera asks for one. A Light with shadows has the opaque shapes cast them through a
// shadow map (ShadowMap) drawn before the frame, those placed as they were last frame kept in its
// still layer and redrawn only when they or the light's view change; emissive shapes are drawn
// unlit and cast none.
// Characters are drawn as their animator posed them (SkinnedMeshPass: skinned meshes, faces and
// attachments, the main texture of a Material beside the animator on the model material it names),
// casting shadows and with a soft contact shadow under their feet; running feet kick up dust
// (DustPuffs); a shape naming a
// sprite (or sharing a material with a main texture) is textured with the image the sprite loader
// gives for it, and one naming a texture file with that file (TextureCache), repeated by its tile in
// metres. Shapes are gathered
// each frame into one instanced draw per shape kind and texture (opaque first, then see-through
// ones), since a
// software renderer pays dearly for every draw call. Needs a current GL context from Init to
// destruction. Reads the scene only. World sprites (SpriteRenderer) follow the shapes, through
// the same texture cache.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/desktop/BlobShadows.h"
#include "app/desktop/CameraView.h"
#include "app/desktop/DustPuffs.h"
#include "app/desktop/GlHeaders.h"
#include "app/desktop/ShadowMap.h"
#include "app/desktop/SkinnedMeshPass.h"
#include "app/desktop/SkyGradient.h"
#include "app/desktop/TextureCache.h"
#include "app/desktop/WorldSprites.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Light.h"

class Engine;
class SceneNode;
class ShapeRenderer;

class Renderer {
public:
    using CameraSource = std::function<CameraView(Engine&)>;
    using SpriteImage = TextureCache::Image;
    // Fills the image for a sprite id; false when there is none (the shape is drawn in plain colour).
    using SpriteLoader = TextureCache::SpriteLoader;

    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the shader and uploads the shape meshes. False (with one log line) on failure.
    bool Init();
    void SetCameraSource(CameraSource source) { _cameraSource = std::move(source); }
    void SetSpriteLoader(SpriteLoader loader) { _textures.SetSpriteLoader(std::move(loader)); }
    // Clears and draws into the bound framebuffer at the given pixel size.
    void Render(Engine& engine, int width, int height);
    int ShapesDrawn() const { return _shapesDrawn; }
    int SpritesDrawn() const { return _sprites.Drawn(); }
    int ShadowsDrawn() const { return _shadows.Drawn(); }
    // Shapes casting into the shadow map last frame, kept still or drawn (0 without a shadow-casting light).
    int ShadowCastersDrawn() const { return _castersDrawn; }
    // Times the shadow map's still layer was redrawn since Init.
    int StillLayerRedraws() const { return _stillRedraws; }
    int DustPuffsDrawn() const { return _dust.Drawn(); }
    // Characters drawn from their animator's pose last frame.
    int CharactersDrawn() const { return _skinned.CharactersDrawn(); }
    // Off: lights cast no shadows (to measure what the shadow pass costs).
    void SetCastShadows(bool on) { _castShadows = on; }

private:
    static constexpr int ShapeCount = 5;
    struct Instance {
        float model[16];
        float normal[9];  // the model's rotation with inverse scale, so stretched shapes light right
        float color[4];
        float emissive;  // 1: drawn in its own colour, unlit
        float tile[2];   // metres a repeat of the texture covers; 0: stretched across the face
    };
    struct Mesh {
        GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
        GLsizei count = 0;
    };
    // Instances by texture (0 for none) and shape kind; the vectors are kept to reuse their memory.
    using Batches = std::map<std::pair<GLuint, int>, std::vector<Instance>>;

    void Gather(const SceneNode& node, const Matrix4x4& delta);
    void DrawBatches(Batches& batches);
    using Casters = std::array<std::vector<Instance>, ShapeCount>;  // by shape kind
    void DrawCasters(const Casters& casters);
    // Redraws the shadow map's still layer when the casters that stayed put or the light's view changed.
    void KeepStillCasters();
    void FindLight(const SceneNode& node);
    bool CastsShadows() const { return _castShadows && _light && _light->shadows && _light->shadowStrength > 0.0f; }
    GLuint Texture(const std::string& sprite) { return _textures.Sprite(sprite); }

    CameraSource _cameraSource = CameraView::FromScene;
    GLuint _program = 0;
    TextureCache _textures;
    GLint _uViewProjection = -1, _uLight = -1, _uTextured = -1, _uTexture = -1;
    GLint _uSkyAmbient = -1, _uGroundAmbient = -1, _uSun = -1;
    GLint _uShadowMatrix = -1, _uShadowMap = -1, _uShadowStrength = -1, _uFaceHalf = -1, _uLathe = -1;
    std::array<Mesh, ShapeCount> _meshes{};
    Batches _opaque, _transparent;
    // For the shadow map: casters placed as they were last frame, and those that moved or are new.
    Casters _stillCasters, _movingCasters;
    std::unordered_map<const ShapeRenderer*, std::array<float, 16>> _casterModels, _lastCasterModels;
    std::vector<float> _stillDrawn;  // the light's view and still casters the still layer holds
    const Light* _light = nullptr;  // this frame's
    bool _castShadows = true;
    float _time = 0;  // game seconds, wrapped, for what bobs
    int _shapesDrawn = 0, _castersDrawn = 0, _stillRedraws = 0;
    WorldSprites _sprites;  // SpriteRenderers, drawn after the shapes
    SkyGradient _sky;
    BlobShadows _shadows;
    ShadowMap _shadowMap;
    DustPuffs _dust;
    SkinnedMeshPass _skinned;
};
