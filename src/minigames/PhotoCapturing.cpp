/*
 * Drives a photo task from two ops: ZoomCamera turns slider moves into a narrower or wider field
 * of view and swaps the slider for the capture button, and CapturePhoto starts the routine that
 * shows the photo and then fires onCapturingEnds.
 */
#include "minigames/PhotoCapturing.h"

#include "platform/content/FieldCodec.h"
#include "platform/math/Mathf.h"
#include "platform/scene/SceneNode.h"

void PhotoCapturing::OnFirstFrame() {
    if (Camera* camera = photoCamera.Get(); camera && camera->Node().Parent()) camera->Node().Parent()->SetActive(true);
}

void PhotoCapturing::ZoomCamera() {
    Slider* slider = zoomSlider.Get();
    Camera* camera = photoCamera.Get();
    if (!slider || !camera) return;
    float v = slider->Value();
    // The step is the slider's whole value, not the distance moved: from 60 degrees, moving to 0.3
    // gives 59.7 and then to 0.5 gives 59.2. An unchanged value leaves the angle alone.
    if (v > _lastZoomValue) {
        _lastZoomValue = v;
        camera->fieldOfView -= v;
    } else if (v < _lastZoomValue) {
        _lastZoomValue = v;
        camera->fieldOfView += v;
    }
    // Many small moves back and forth must not turn the lens inside out.
    camera->fieldOfView = Mathf::Clamp(camera->fieldOfView, 1.0f, 179.0f);
    if (v >= CaptureValue || camera->fieldOfView <= CaptureFieldOfView) {
        slider->Node().SetActive(false);
        if (captureBtn) captureBtn->SetActive(true);
    }
}

void PhotoCapturing::CapturePhoto() { StartRoutine(ShowPhoto()); }

Routine PhotoCapturing::ShowPhoto() {
    if (cameraPanel) cameraPanel->SetActive(false);
    if (photoPanel) photoPanel->SetActive(true);
    // The routine is suspended here rather than blocking the game, and the event fires when it
    // resumes.
    co_await Seconds(PhotoSeconds);
    onCapturingEnds.Invoke();
}

void PhotoCapturing::Describe(TypeBuilder<PhotoCapturing>& type) {
    type.Field("photoCamera", &PhotoCapturing::photoCamera)
        .Field("captureBtn", &PhotoCapturing::captureBtn)
        .Field("zoomSlider", &PhotoCapturing::zoomSlider)
        .Field("instructionsPanel", &PhotoCapturing::instructionsPanel)
        .Field("cameraPanel", &PhotoCapturing::cameraPanel)
        .Field("photoPanel", &PhotoCapturing::photoPanel)
        .Field("onCapturingEnds", &PhotoCapturing::onCapturingEnds)
        .Op("ZoomCamera", &PhotoCapturing::ZoomCamera)
        .Op("CapturePhoto", &PhotoCapturing::CapturePhoto);
}
