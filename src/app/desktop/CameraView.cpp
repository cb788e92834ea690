/*
 * Picks the position, rotation and field of view the world is drawn with, either from the live
 * camera rig or, when there is none, from a camera node in the scene.
 */
#include "app/desktop/CameraView.h"

#include "platform/engine/Engine.h"
#include "platform/kit/CameraBrain.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"

CameraView CameraView::FromScene(Engine& engine) {
    CameraView view;
    SceneNode* node = engine.Scenes().FindNode("Main Camera");
    if (!node || !node->ActiveInHierarchy()) {
        // Clearing an inactive node here keeps its position out of the view even when the type
        // search below finds nothing.
        node = nullptr;
        if (const TypeInfo* camera = engine.GetRegistry().Find("Camera")) {
            if (Component* found = engine.Scenes().FindActiveComponent(camera)) node = &found->Node();
        }
    }
    if (node) {
        view.position = node->Position();
        view.rotation = node->Rotation();
    }
    return view;
}

CameraView CameraView::FromLiveCamera(Engine& engine) {
    Component* live = CameraBrain::LiveCamera(engine);
    if (!live) return FromScene(engine);
    CameraView view;
    view.position = live->Node().Position();
    view.rotation = live->Node().Rotation();
    view.fieldOfView = CameraBrain::LiveFieldOfView(engine, view.fieldOfView);
    view.sky = true;
    return view;
}
