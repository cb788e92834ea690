/*
 * Plays a photo task through its slider and button and checks the zoom, the moment the capture
 * button appears and the ending. Each test calls Start first, which writes a one-room scene, boots
 * the engine and fills the task and done pointers. From then on SetValue and Click reach the task
 * through the actions wired in the scene, and the ending is seen as pings on a separate probe.
 */
#include <gtest/gtest.h>

#include <vector>

#include "minigames/PhotoCapturing.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {
// A photo task as a level authors it: the slider's value-changed action zooms, the button captures.
class PhotoTask : public ::testing::Test {
protected:
    void Start(float fieldOfView) {
        // Registered before the engine starts, because the scene names Probe as a component type.
        engine->GetRegistry().Component<Probe>("Probe");
        engine.WriteSceneTable({"Room"});
        // The rig, the capture button and the photo panel start inactive, so finding them active
        // later proves that they were switched on during play. The raw string is broken once to
        // splice in the lens angle.
        engine.WriteContent("scenes/Room.json", R"({"nodes": [
          {"name": "Task", "components": [{"type": "PhotoCapturing", "photoCamera": "Rig/Lens", "captureBtn": "Capture",
              "zoomSlider": "Zoom", "cameraPanel": "Viewfinder", "photoPanel": "Photo",
              "onCapturingEnds": [{"target": "/Done", "component": "Probe", "op": "Ping"}]}],
           "children": [
             {"name": "Rig", "active": false, "children": [
               {"name": "Lens", "components": [{"type": "Camera", "fieldOfView": )" + std::to_string(fieldOfView) + R"(, "followLiveCamera": false}]}]},
             {"name": "Zoom", "components": [{"type": "Slider",
                "onValueChanged": [{"target": "/Task", "component": "PhotoCapturing", "op": "ZoomCamera"}]}]},
             {"name": "Capture", "active": false, "components": [{"type": "Button",
                "onClick": [{"target": "/Task", "component": "PhotoCapturing", "op": "CapturePhoto"}]}]},
             {"name": "Viewfinder"}, {"name": "Photo", "active": false}]},
          {"name": "Done", "components": [{"type": "Probe"}]}
        ]})");
        ASSERT_TRUE(engine.Start());
        engine.Frames(1);
        task = engine->Scenes().FindObjectOfType<PhotoCapturing>();
        ASSERT_NE(task, nullptr);
        done = engine->Scenes().FindNode("Done")->GetComponent<Probe>();
    }
    float FieldOfView() const { return task->photoCamera->fieldOfView; }

    TestEngine engine;
    PhotoCapturing* task = nullptr;
    Probe* done = nullptr;
};

TEST_F(PhotoTask, FirstFrameSwitchesTheCameraRigOn) {
    Start(60);
    EXPECT_TRUE(task->photoCamera->Node().Parent()->ActiveSelf());
}

TEST_F(PhotoTask, EachMoveChangesTheFieldOfViewByTheSlidersValueNotTheStep) {
    Start(60);
    struct Move { float value, fieldOfView; };
    // Up lowers by the new value, down raises by it.
    const std::vector<Move> moves = {{0.3f, 59.7f}, {0.5f, 59.2f}, {0.2f, 59.4f}, {0.6f, 58.8f}, {0.1f, 58.9f}, {0.7f, 58.2f}};
    // The previous slider value decides only the direction. Going from 0.5 to 0.2 is a move down,
    // so 59.2 + 0.2 = 59.4; zooming by the step of 0.3 would give 59.5.
    for (const Move& move : moves) {
        task->zoomSlider->SetValue(move.value);
        EXPECT_NEAR(FieldOfView(), move.fieldOfView, 1e-4) << "after " << move.value;
        EXPECT_FALSE(task->captureBtn->ActiveSelf()) << move.value;
        EXPECT_TRUE(task->zoomSlider->Node().ActiveSelf());
    }
    // The lens is still wide at 57.4 degrees, so it is the slider value, past the 0.7 that left
    // the button hidden, that reveals it.
    task->zoomSlider->SetValue(0.8f);
    EXPECT_NEAR(FieldOfView(), 57.4f, 1e-4);
    EXPECT_TRUE(task->captureBtn->ActiveSelf());
    EXPECT_FALSE(task->zoomSlider->Node().ActiveSelf());
}

TEST_F(PhotoTask, ANarrowEnoughLensShowsTheCaptureButtonBelowTheCaptureValue) {
    Start(25.5f);
    task->zoomSlider->SetValue(0.4f);
    EXPECT_FALSE(task->captureBtn->ActiveSelf());  // 25.1 degrees
    task->zoomSlider->SetValue(0.5f);
    EXPECT_NEAR(FieldOfView(), 24.6f, 1e-4);
    EXPECT_TRUE(task->captureBtn->ActiveSelf());
}

TEST_F(PhotoTask, CapturingShowsThePhotoForTwoSecondsThenEndsOnce) {
    Start(60);
    task->zoomSlider->SetValue(0.9f);
    ASSERT_TRUE(task->captureBtn->ActiveSelf());
    task->captureBtn->GetComponent<Button>()->Click();
    EXPECT_FALSE(task->cameraPanel->ActiveSelf());
    EXPECT_TRUE(task->photoPanel->ActiveSelf());
    // The checks at 1.9 s and 2.1 s bracket the two-second display, and the further 3 s would
    // expose a second ping.
    engine.Seconds(1.9);
    EXPECT_EQ(done->pings, 0);
    engine.Seconds(0.2);
    EXPECT_EQ(done->pings, 1);
    engine.Seconds(3);
    EXPECT_EQ(done->pings, 1);
}
}  // namespace
