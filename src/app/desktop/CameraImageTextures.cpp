/*
 * Gathers the camera images that are shown in the scene, draws what each one's camera sees into an
 * off-screen framebuffer sized to its widget, and publishes the colour textures by node. Update
 * does the whole pass and rebuilds the lookup at its end, so TextureOf answers from the latest
 * Update. Targets are kept between frames under the component's address, and one whose image was
 * not shown is freed in the same pass.
 */
#include "app/desktop/CameraImageTextures.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/kit/CameraImage.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

CameraImageTextures::~CameraImageTextures() {
    for (auto& [image, target] : _targets) Release(target);
}

// Sets the handles back to 0, so a second call deletes nothing, and clears taken, so a target
// rebuilt at another size counts as having no picture yet.
void CameraImageTextures::Release(Target& target) {
    if (target.framebuffer) glDeleteFramebuffers(1, &target.framebuffer);
    if (target.color) glDeleteTextures(1, &target.color);
    if (target.depth) glDeleteRenderbuffers(1, &target.depth);
    target.framebuffer = target.color = target.depth = 0;
    target.width = target.height = 0;
    target.taken = false;
}

bool CameraImageTextures::Resize(Target& target, int width, int height) {
    // An unchanged size keeps the framebuffer, so a live image needs no new GL storage each frame.
    if (target.framebuffer && target.width == width && target.height == height) return true;
    Release(target);
    target.width = width;
    target.height = height;
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void CameraImageTextures::Update(Engine& engine, int frameWidth) {
    for (auto& [image, target] : _targets) target.seen = false;
    std::vector<CameraImage*> shown;
    engine.Scenes().ForEachNode([&](SceneNode& node) {
        if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
        CameraImage* image = node.GetComponent<CameraImage>();
        if (image && image->IsActiveAndEnabled() && image->camera) shown.push_back(image);
    });

    GLint previous = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Widgets are laid out in reference units: a frame twice the reference width gives 2, and a
    // 100 by 50 widget then gets a 200 by 100 texture.
    float scale = static_cast<float>(frameWidth) / RectTransform::ReferenceResolution.x;
    for (CameraImage* image : shown) {
        Target& target = _targets[image];
        target.seen = true;
        // A still image keeps its first picture. It was marked seen above, so the sweep below does
        // not free it.
        if (target.taken && !image->live) continue;
        Rect area = RectTransform::DrawnRectOf(image->Node());
        // The lower bound matters for a collapsed widget, because a zero-sized attachment cannot
        // make a complete framebuffer.
        int width = std::clamp(static_cast<int>(std::lround(area.width * scale)), 16, 2048);
        int height = std::clamp(static_cast<int>(std::lround(area.height * scale)), 16, 2048);
        if (!Resize(target, width, height)) continue;
        const Camera& camera = *image->camera;
        _renderer.SetCameraSource([&camera](Engine&) {
            CameraView view;
            view.position = camera.Node().Position();
            view.rotation = camera.Node().Rotation();
            view.fieldOfView = camera.fieldOfView;
            view.nearPlane = camera.nearClip;
            view.farPlane = camera.farClip;
            return view;
        });
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        _renderer.Render(engine, width, height);
        target.taken = true;
    }
    // The frame may be headed for a capture framebuffer instead of the window, so the caller's own
    // binding and viewport are put back.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

    _byNode.clear();
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (!it->second.seen) {
            Release(it->second);
            it = _targets.erase(it);
            continue;
        }
        // An image without a picture stays out of the lookup, and TextureOf answers 0 for it.
        if (it->second.taken) _byNode[&it->first->Node()] = it->second.color;
        ++it;
    }
}

GLuint CameraImageTextures::TextureOf(const SceneNode& node) const {
    auto found = _byNode.find(&node);
    return found == _byNode.end() ? 0 : found->second;
}
