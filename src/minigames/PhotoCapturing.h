#pragma once
// A photo task: the player zooms the task camera with a slider until it is close enough, then
// presses the capture button; the photo screen shows for 2 seconds and onCapturingEnds runs.
//
// The camera rig (the photo camera's parent) is switched on at the first frame. Each move of the
// slider (ZoomCamera, its value-changed action) lowers the field of view by the slider's value when
// it grew and raises it by the value when it shrank; at a value of 0.8 or more, or a field of view
// of 25 degrees or less, the slider gives way to the capture button.
#include "platform/event/WiredEvent.h"
#include "platform/kit/Camera.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Slider.h"

class PhotoCapturing : public Component {
public:
    static constexpr float CaptureValue = 0.8f;
    static constexpr float CaptureFieldOfView = 25.0f;
    static constexpr float PhotoSeconds = 2.0f;

    Ref<Camera> photoCamera;
    Ref<SceneNode> captureBtn;
    Ref<Slider> zoomSlider;
    Ref<SceneNode> instructionsPanel;  // authored beside the viewfinder; not driven here
    Ref<SceneNode> cameraPanel;
    Ref<SceneNode> photoPanel;
    WiredEvent onCapturingEnds;

    void ZoomCamera();
    void CapturePhoto();
    float LastZoomValue() const { return _lastZoomValue; }

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<PhotoCapturing>& type);

private:
    Routine ShowPhoto();

    float _lastZoomValue = 0.0f;
};
