/*
 * Draws a frame of the scene: simple shapes in instanced batches, and skinned characters, shadows,
 * dust, sky and sprites through their own passes. Init builds the shape program and one mesh per
 * shape kind and must succeed before Render is called. Each Render empties last frame's lists,
 * finds the light, then walks the scene with Gather, which sorts shapes into opaque and
 * transparent batches and into still and moving shadow casters. The shadow map is filled next,
 * then opaque things are drawn, then see-through ones. The light, the batches and the caster lists
 * are members that these steps hand to one another, so their order matters.
 */
#include "app/desktop/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "app/desktop/GlProgram.h"
#include "app/desktop/ShapeMesh.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/scene/SceneManager.h"

namespace {
// The two matrices take locations 3 to 6 and 7 to 9, which Init has to match. For tiling, a box
// face scaled to 4 metres wide with a tile of 2 gets u from 0 to 2, so the picture repeats twice;
// with a tile of 0 on that axis it would run from 0 to 1. On round sides the metres come from the
// girth, pi times the mean of the x and z scales.
const char* const MeshVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
layout(location = 11) in float aEmissive;
layout(location = 12) in vec2 aTile;
uniform mat4 uViewProjection;
uniform float uFaceHalf;
uniform bool uLathe;
uniform mat4 uShadowMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
out float vEmissive;
void main() {
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vEmissive = aEmissive;
    if (aTile.x > 0.0 || aTile.y > 0.0) {
        // Coordinates along the face (0..1 across it) and their length in metres, so repeats keep
        // their size on any scale; an axis without a repeat stretches across the face on the same axes.
        mat3 stretch = mat3(aModel);
        vec2 across, metres;
        if (uLathe && abs(aNormal.y) < 0.99) {
            across = vec2(aUv.x, aPosition.y * 0.5 + 0.5);
            metres = vec2(aUv.x * 3.14159265 * 0.5 * (length(stretch[0]) + length(stretch[2])),
                          aPosition.y * length(stretch[1]));
        } else {
            vec3 up = abs(aNormal.y) > 0.5 ? vec3(1.0, 0.0, 0.0) : vec3(0.0, 1.0, 0.0);
            vec3 side = cross(aNormal, up);
            across = (vec2(dot(aPosition, side), dot(aPosition, up)) + uFaceHalf) / (2.0 * uFaceHalf);
            metres = across * 2.0 * uFaceHalf * vec2(length(stretch * side), length(stretch * up));
        }
        vUv = vec2(aTile.x > 0.0 ? metres.x / aTile.x : across.x, aTile.y > 0.0 ? metres.y / aTile.y : across.y);
    }
    vec4 world = aModel * vec4(aPosition, 1.0);
    // Looked up a little off the surface, so a face does not shadow itself.
    vShadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * 0.03, 1.0);
    gl_Position = uViewProjection * world;
}
)";

// SkinnedMeshPass is given this same source, so a change to its inputs or uniforms concerns that
// pass as well. Shadow takes away sunlight only, never ambient: with a strength of 0.6 and half
// the compares lit, lit is 1 - 0.6 * 0.5 = 0.7.
const char* const MeshFragmentSource = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
in float vEmissive;
uniform vec3 uLight;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uSun;
uniform bool uTextured;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
out vec4 fragColor;
void main() {
    vec4 surface = uTextured ? vColor * texture(uTexture, vUv) : vColor;
    if (vEmissive > 0.5) {
        fragColor = surface;
        return;
    }
    vec3 normal = normalize(vNormal);
    float diffuse = max(dot(normal, -uLight), 0.0);
    float lit = 1.0;
    if (uShadowStrength > 0.0 && diffuse > 0.0) {
        // Four filtered compares (each blends 2x2 texels) over three texels: a soft edge instead of a
        // stair, at under half the lookups of a 3x3 grid on a software renderer.
        vec2 texel = 0.75 / vec2(textureSize(uShadowMap, 0));
        float sum = texture(uShadowMap, vec3(vShadow.xy + vec2(-texel.x, -texel.y), vShadow.z)) +
                    texture(uShadowMap, vec3(vShadow.xy + vec2(texel.x, -texel.y), vShadow.z)) +
                    texture(uShadowMap, vec3(vShadow.xy + vec2(-texel.x, texel.y), vShadow.z)) +
                    texture(uShadowMap, vec3(vShadow.xy + vec2(texel.x, texel.y), vShadow.z));
        lit = 1.0 - uShadowStrength * (1.0 - sum / 4.0);
    }
    // Faces toward the sky take its light, faces toward the floor the floor's warmer bounce.
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5);
    fragColor = vec4(surface.rgb * (ambient + uSun * diffuse * lit), surface.a);
}
)";

// Accepts null, so the result of GetComponent can be passed straight in.
bool Drawn(const Component* component) { return component && component->IsActiveAndEnabled(); }

// Half the size of each shape kind at scale 1, to bound what a caster can shade.
Vector3 HalfExtent(int kind) {
    // Capsules and cylinders run from -1 to 1 in height, twice the others. Planes would not fit
    // the answer below, but Gather never registers them as casters.
    const auto shape = static_cast<ShapeRenderer::Shape>(kind);
    if (shape == ShapeRenderer::Shape::Capsule || shape == ShapeRenderer::Shape::Cylinder) return Vector3(0.5f, 1.0f, 0.5f);
    return Vector3(0.5f, 0.5f, 0.5f);
}

// The light of a scene without a Light: from above and behind the usual camera, casting nothing.
const Vector3 FixedLight = Vector3(0.3f, -1.0f, 0.45f).Normalized();
// Stands in for a Light's colour times its intensity.
constexpr float FixedSun[] = {0.58f, 0.55f, 0.5f};
}  // namespace

// The GL context has to be current still, since the names deleted here belong to it.
Renderer::~Renderer() {
    for (Mesh& mesh : _meshes) {
        GLuint buffers[] = {mesh.vertices, mesh.indices, mesh.instances};
        glDeleteBuffers(3, buffers);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    if (_program) glDeleteProgram(_program);
}

// Needs a current GL context. After a false return the renderer is not ready for Render, because
// some passes may not have been set up.
bool Renderer::Init() {
    std::string error;
    _program = BuildGlProgram(MeshVertexSource, MeshFragmentSource, error);
    if (!_program) {
        Debug::LogError("renderer: the shape shader does not build: " + error);
        return false;
    }
    _uViewProjection = glGetUniformLocation(_program, "uViewProjection");
    _uLight = glGetUniformLocation(_program, "uLight");
    _uTextured = glGetUniformLocation(_program, "uTextured");
    _uTexture = glGetUniformLocation(_program, "uTexture");
    _uSkyAmbient = glGetUniformLocation(_program, "uSkyAmbient");
    _uGroundAmbient = glGetUniformLocation(_program, "uGroundAmbient");
    _uSun = glGetUniformLocation(_program, "uSun");
    _uShadowMatrix = glGetUniformLocation(_program, "uShadowMatrix");
    _uShadowMap = glGetUniformLocation(_program, "uShadowMap");
    _uShadowStrength = glGetUniformLocation(_program, "uShadowStrength");
    _uFaceHalf = glGetUniformLocation(_program, "uFaceHalf");
    _uLathe = glGetUniformLocation(_program, "uLathe");

    // The meshes are stored in the order of the Shape enum, so a shape's kind is its index into
    // _meshes everywhere below.
    for (int i = 0; i < ShapeCount; ++i) {
        ShapeMesh shape = ShapeMesh::Build(static_cast<ShapeRenderer::Shape>(i));
        Mesh& mesh = _meshes[i];
        mesh.count = static_cast<GLsizei>(shape.indices.size());
        glGenVertexArrays(1, &mesh.vao);
        glBindVertexArray(mesh.vao);
        glGenBuffers(1, &mesh.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shape.vertices.size() * sizeof(ShapeVertex)),
                     shape.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex), GlBufferOffset(offsetof(ShapeVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex), GlBufferOffset(offsetof(ShapeVertex, normal)));
        glEnableVertexAttribArray(2);
        // Reads two floats starting at u, so v has to follow u directly in ShapeVertex.
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex), GlBufferOffset(offsetof(ShapeVertex, u)));
        glGenBuffers(1, &mesh.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        // The 16-bit indices go with GL_UNSIGNED_SHORT in the draw calls; changing one means
        // changing the other.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shape.indices.size() * sizeof(uint16_t)),
                     shape.indices.data(), GL_STATIC_DRAW);

        // One Instance per drawn shape: four model columns, three normal columns, the colour.
        glGenBuffers(1, &mesh.instances);
        // An attribute pointer remembers the buffer bound when it is set, so 0 to 2 read the mesh
        // and those from 3 on read the instances.
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
        auto instanced = [](GLuint location, GLint size, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Instance), GlBufferOffset(offset));
            // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
            glVertexAttribDivisor(location, 1);
        };
        // A matrix attribute is fed one column per location: column 2 of the model goes to
        // location 5, from 32 bytes into it.
        for (GLuint c = 0; c < 4; ++c) instanced(3 + c, 4, offsetof(Instance, model) + c * 4 * sizeof(float));
        for (GLuint c = 0; c < 3; ++c) instanced(7 + c, 3, offsetof(Instance, normal) + c * 3 * sizeof(float));
        instanced(10, 4, offsetof(Instance, color));
        instanced(11, 1, offsetof(Instance, emissive));
        instanced(12, 2, offsetof(Instance, tile));
    }
    glBindVertexArray(0);
    // The chain stops at the first failure, leaving the later passes uninitialised. An error flag
    // raised before Init and not yet read also counts as a failure here.
    return glGetError() == GL_NO_ERROR && _skinned.Init(MeshFragmentSource) && _sprites.Init() && _sky.Init() && _shadows.Init() && _shadowMap.Init() &&
           _dust.Init();
}

void Renderer::Render(Engine& engine, int width, int height) {
    CameraView camera = _cameraSource(engine);
    _textures.SetFolder(engine.Content().Root());
    // Only the instance lists are emptied; the keys and their storage stay for the next frame, and
    // DrawBatches skips a batch that got nothing.
    for (Batches* batches : {&_opaque, &_transparent}) {
        for (auto& [key, instances] : *batches) instances.clear();
    }
    for (Casters* casters : {&_stillCasters, &_movingCasters})
        for (auto& kind : *casters) kind.clear();
    // Last frame's placements move aside before the clear, so Gather can tell which casters have
    // stayed put.
    std::swap(_casterModels, _lastCasterModels);
    _casterModels.clear();
    _shadows.Clear();
    _skinned.Clear();
    // Wrapped while still a double, since a float loses fine steps as it grows: 7205.5 seconds
    // becomes 5.5.
    _time = static_cast<float>(std::fmod(engine.GetClock().Time(), 3600.0));
    _dust.Update(engine.GetClock().Time());
    // Cleared each frame because the pointer leads into the scene, which may have changed since.
    _light = nullptr;
    // The scene's own light comes before one under the persistent root.
    for (SceneNode* root : {engine.Scenes().SceneRoot(), engine.Scenes().PersistentRoot()}) {
        if (root && !_light) FindLight(*root);
    }
    const Vector3 light = _light ? _light->Direction().Normalized() : FixedLight;
    // Has to precede Gather, which adds casters to the shadow map as it finds them.
    _shadowMap.Reset(light);
    for (SceneNode* root : {engine.Scenes().SceneRoot(), engine.Scenes().PersistentRoot()}) {
        if (root) Gather(*root, Matrix4x4::Identity());
    }

    // The frame may be going to a framebuffer other than 0, so the one in use is noted before the
    // shadow pass and handed to End.
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    _castersDrawn = 0;
    // Characters join before the test for emptiness, so a scene with them as its only casters
    // still gets a shadow pass.
    if (CastsShadows()) _skinned.AddCasters(_shadowMap);
    const bool shadowed = CastsShadows() && !_shadowMap.Empty();
    if (shadowed) {
        // The still casters are brought up to date before Begin; after it only the moving ones and
        // the characters are drawn.
        KeepStillCasters();
        _shadowMap.Begin();
        DrawCasters(_movingCasters);
        // Where a texel is wider than the models' coarse cells, their shadows cannot tell them apart.
        _skinned.DrawShadows(_shadowMap.LightViewProjection(), _shadowMap.TexelSize() > ModelBuffers::ShadowCell);
        _shadowMap.End(framebuffer, width, height);
        for (const Casters* casters : {&_stillCasters, &_movingCasters})
            for (const auto& kind : *casters) _castersDrawn += static_cast<int>(kind.size());
    }

    glViewport(0, 0, width, height);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
    // glClear obeys the depth mask, so with writing off the old depth values would survive.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A window with no height gets a square aspect instead of a division by zero.
    float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    if (camera.sky) _sky.Draw(camera, aspect);
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    // The view is applied to a point first and the projection second.
    Matrix4x4 viewProjection = Matrix4x4::Perspective(camera.fieldOfView, aspect, camera.nearPlane, camera.farPlane) *
                               Matrix4x4::View(camera.position, camera.rotation);
    glUseProgram(_program);
    glUniformMatrix4fv(_uViewProjection, 1, GL_FALSE, viewProjection.Data());
    glUniform3f(_uLight, light.x, light.y, light.z);
    // The same values feed the shape program and the skinned pass, so characters and shapes are
    // lit alike. _light is read here only when shadowed, which requires that CastsShadows is true
    // only when there is a light.
    SkinnedMeshPass::Lighting lighting{viewProjection, _shadowMap.TextureMatrix(), light, {0.44f, 0.46f, 0.52f},
                                       {0.34f, 0.31f, 0.28f}, {FixedSun[0], FixedSun[1], FixedSun[2]},
                                       shadowed ? std::clamp(_light->shadowStrength, 0.0f, 1.0f) : 0.0f};
    // The scene's light replaces the fixed sun. A product may pass 1: a red of 0.8 at intensity
    // 1.5 gives 1.2.
    if (_light) {
        const Color& sun = _light->color;
        const float power = _light->intensity;
        lighting.sun[0] = sun.r * power, lighting.sun[1] = sun.g * power, lighting.sun[2] = sun.b * power;
    }
    glUniform3fv(_uSkyAmbient, 1, lighting.skyAmbient);
    glUniform3fv(_uGroundAmbient, 1, lighting.groundAmbient);
    glUniform3fv(_uSun, 1, lighting.sun);
    glUniformMatrix4fv(_uShadowMatrix, 1, GL_FALSE, lighting.shadowMatrix.Data());
    glUniform1f(_uShadowStrength, lighting.shadowStrength);
    // The colour and shadow samplers differ in type, and GL refuses to draw when two such samplers
    // share a unit, so they get 0 and 1.
    glUniform1i(_uTexture, 0);
    glUniform1i(_uShadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowMap.DepthTexture());
    // Back to unit 0, because DrawBatches binds its textures to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);

    _shapesDrawn = 0;
    glDisable(GL_BLEND);
    DrawBatches(_opaque);
    _skinned.Draw(lighting);
    _shadows.Draw(viewProjection);
    _dust.Draw(viewProjection);
    // The passes above may leave another program bound, while DrawBatches sets uniforms on the
    // current one. The values sent earlier stay with the program and need no resending.
    glUseProgram(_program);
    // See-through shapes last and without writing depth, so they do not hide what is behind them.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(_transparent);
    glDepthMask(GL_TRUE);
    // Sprites come after all shapes and look up their pictures through this renderer's textures.
    _sprites.Draw(engine, viewProjection, [this](const std::string& sprite) { return Texture(sprite); });
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Searches depth first and keeps the first enabled light. An inactive node hides its whole
// subtree, while a disabled light only passes the search on to the children.
void Renderer::FindLight(const SceneNode& node) {
    if (!node.ActiveInHierarchy()) return;
    if (const auto* light = node.GetComponent<Light>(); light && light->IsActiveAndEnabled()) {
        _light = light;
        return;
    }
    for (size_t i = 0; i < node.ChildCount() && !_light; ++i) FindLight(*node.Child(i));
}

// Redraws the still casters' depth only when something about them has changed. The key holds the
// light's view, then for each kind a count and the model matrices, so a light that turns or a
// caster that comes, goes or moves makes it differ.
void Renderer::KeepStillCasters() {
    std::vector<float> key;
    const Matrix4x4 view = _shadowMap.LightViewProjection();
    key.assign(view.m, view.m + 16);
    for (const std::vector<Instance>& casters : _stillCasters) {
        // The count marks where one kind ends, so a box and a cylinder with the same matrix do not
        // give the same key.
        key.push_back(static_cast<float>(casters.size()));
        for (const Instance& caster : casters) key.insert(key.end(), caster.model, caster.model + 16);
    }
    // The comparison is exact; even a tiny change in one matrix element causes a redraw.
    if (key == _stillDrawn) return;
    ++_stillRedraws;
    _shadowMap.BeginStill();
    DrawCasters(_stillCasters);
    _stillDrawn = std::move(key);
}

// Sets no program or uniforms of its own, so the shadow map's Begin or BeginStill must come first.
void Renderer::DrawCasters(const Casters& byKind) {
    for (int kind = 0; kind < ShapeCount; ++kind) {
        const std::vector<Instance>& casters = byKind[kind];
        if (casters.empty()) continue;
        const Mesh& mesh = _meshes[kind];
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
        // Shares the mesh's instance buffer with DrawBatches. Each upload replaces the contents
        // whole, and draws already issued keep the data they were given.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(casters.size() * sizeof(Instance)), casters.data(),
                     GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(casters.size()));
    }
    glBindVertexArray(0);
}

// Expects _program to be in use and texture unit 0 active. The key is a texture and a shape kind,
// so each batch takes one draw call however many shapes it holds.
void Renderer::DrawBatches(Batches& batches) {
    for (auto& [key, instances] : batches) {
        auto [texture, kind] = key;
        if (instances.empty()) continue;
        // Closed shapes hide their back faces; a plane is seen from both sides.
        if (kind == static_cast<int>(ShapeRenderer::Shape::Plane)) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        // Texture 0 means none, and the shape shows its plain colour.
        glUniform1i(_uTextured, texture != 0);
        // The plane is 10 across, the box 1; round shapes map round their axis.
        glUniform1f(_uFaceHalf, kind == static_cast<int>(ShapeRenderer::Shape::Plane) ? 5.0f : 0.5f);
        glUniform1i(_uLathe, kind != static_cast<int>(ShapeRenderer::Shape::Plane) &&
                                 kind != static_cast<int>(ShapeRenderer::Shape::Box));
        glBindTexture(GL_TEXTURE_2D, texture);
        const Mesh& mesh = _meshes[kind];
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
                     GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT, nullptr,
                                static_cast<GLsizei>(instances.size()));
        // Adds up over the opaque and transparent calls; Render sets it to 0 before the first.
        _shapesDrawn += static_cast<int>(instances.size());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

// The delta is not the parent's transform but an extra movement laid over a node's own placement.
// It starts as the identity and changes only at a Marker, whose children inherit it.
void Renderer::Gather(const SceneNode& node, const Matrix4x4& parentDelta) {
    if (!node.ActiveInHierarchy()) return;
    Matrix4x4 delta = parentDelta;
    if (const auto* animator = node.GetComponent<Animator>(); Drawn(animator) && animator->Pose().model) {
        SkinnedMeshPass::Dress dress;
        if (const auto* material = node.GetComponent<Material>(); Drawn(material) && material->MainTexture())
            dress = {Texture(material->MainTexture()->Id()), material->surface};
        _skinned.Add(animator->Pose(), Matrix4x4::TRS(node.Position(), node.Rotation(), node.LossyScale()), dress);
        // Under a shadow-casting light the blob is only the dark of the feet on the floor.
        _shadows.Add(node.Position(), 0.45f, CastsShadows() ? 0.3f : 0.5f);
        _dust.Follow(node, node.Position());
    } else if (node.Name() == "Marker") {
        // The spot the player is sent to rises and swells a little, in and out.
        const float beat = std::sin(_time * 4.0f);
        // beat runs from -1 to 1, so the size goes from 0.92 to 1.08 and the lift below from 0 to
        // 0.08, about once every 1.6 seconds.
        const float swell = 1.0f + 0.08f * beat;
        const Vector3 at = node.Position();
        // Moves the spot to the origin, scales it there and puts it back, so it swells about its
        // own centre instead of sliding away from the world's.
        delta = parentDelta * Matrix4x4::TRS(at + Vector3(0, 0.04f * (1.0f + beat), 0), Quaternion::Identity(),
                                             Vector3(swell, 1.0f, swell)) *
                Matrix4x4::TRS(-at, Quaternion::Identity(), Vector3::One());
    }
    for (const auto& component : node.Components()) {
        auto* shape = dynamic_cast<const ShapeRenderer*>(component.get());
        if (!shape || !shape->IsActiveAndEnabled()) continue;
        const Color& color = shape->GetColor();
        int kind = static_cast<int>(shape->GetShape());
        // A fully clear shape is left out, and the range check protects the arrays indexed by
        // kind.
        if (color.a <= 0.0f || kind < 0 || kind >= ShapeCount) continue;

        Vector3 scale = node.LossyScale();
        // A scale of 0 has no inverse, so a flattened axis gets a large finite value instead. The
        // sign is kept otherwise: -2 gives -0.5.
        auto inverse = [](float s) { return std::fabs(s) > 1e-6f ? 1.0f / s : 1e6f; };
        Matrix4x4 model = delta * Matrix4x4::TRS(node.Position(), node.Rotation(), scale);
        // Normals need the inverse scale to stay at right angles to a stretched surface: with a
        // scale of 4 along x, their x part is multiplied by 0.25. The position is left out because
        // only the 3x3 part is used.
        Matrix4x4 normal = delta * Matrix4x4::TRS(Vector3::Zero(), node.Rotation(),
                                                  Vector3(inverse(scale.x), inverse(scale.y), inverse(scale.z)));
        Instance instance{};
        std::copy(model.m, model.m + 16, instance.model);
        for (int c = 0; c < 3; ++c) {
            // Written column by column, as the shader reads it: row 2 of column 1 goes to element
            // 5.
            for (int r = 0; r < 3; ++r) instance.normal[c * 3 + r] = normal(r, c);
        }
        instance.color[0] = color.r;
        instance.color[1] = color.g;
        instance.color[2] = color.b;
        instance.color[3] = color.a;
        instance.emissive = shape->emissive ? 1.0f : 0.0f;
        instance.tile[0] = shape->tile.x;
        instance.tile[1] = shape->tile.y;
        // Decided by the colour alone. Blending is off for the opaque batch, so alpha in the
        // texture does not make such a shape see-through.
        const bool opaque = color.a >= 1.0f;
        // A texture file named on the shape takes precedence over its texture id.
        const GLuint texture = shape->texture.empty() ? Texture(shape->TextureId()) : _textures.File(shape->texture);
        (opaque ? _opaque : _transparent)[{texture, kind}].push_back(instance);
        // Floors only take shadows; windows and lamps give light.
        if (opaque && !shape->emissive && kind != static_cast<int>(ShapeRenderer::Shape::Plane) && CastsShadows()) {
            std::array<float, 16> placed;
            std::copy(model.m, model.m + 16, placed.begin());
            // A caster counts as still when its matrix equals last frame's exactly. One seen for
            // the first time has no earlier entry, so it spends that frame among the moving ones.
            auto last = _lastCasterModels.find(shape);
            const bool still = last != _lastCasterModels.end() && last->second == placed;
            _casterModels[shape] = placed;
            (still ? _stillCasters : _movingCasters)[kind].push_back(instance);
            // Still and moving casters alike are registered here, whichever list they went into.
            _shadowMap.AddCaster(model, HalfExtent(kind));
        }
    }
    // Children are visited even when the node itself drew nothing; only an inactive node cuts off
    // its branch.
    for (size_t i = 0; i < node.ChildCount(); ++i) Gather(*node.Child(i), delta);
}
