#include "app/desktop/CameraView.h"

#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"

CameraView CameraView::FromScene(Engine& engine) {
    CameraView view;
    SceneNode* node = engine.Scenes().FindNode("Main Camera");
    if (!node || !node->ActiveInHierarchy()) {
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
