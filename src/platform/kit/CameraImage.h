#pragma once
// A widget that shows what `camera` sees, stretched over the node's rectangle (a front-end with a
// renderer draws it over the node's own image; without one it shows nothing of its own). With
// `live` unset the front-end takes one picture when the widget comes into view and keeps it while
// the widget stays shown: a photo rather than a viewfinder.
#include "platform/kit/Camera.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class CameraImage : public Component {
public:
    Ref<Camera> camera;
    bool live = true;

    static void Describe(TypeBuilder<CameraImage>& type);
};
