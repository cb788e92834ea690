/*
 * Leads a new player through moving, looking and sprinting, one control at a time. OnFirstFrame
 * hides the controls not yet taught, OnPhysicsStep advances through the phases using three flags
 * and a shared timer, and Finish saves the completion and brings back the task display and radar
 * arrows. The timer and its limit are reset together at each change of phase.
 */
#include "ui/Tutorial.h"

#include <cmath>

#include "core/GamePrefsHandler.h"
#include "platform/content/FieldCodec.h"
#include "platform/base/Clock.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/base/Input.h"
#include "platform/scene/SceneNode.h"
#include "player/Controls.h"
#include "ui/GamePlayUIManager.h"

namespace {
void SetNode(SceneNode* node, bool active) {
    if (node) node->SetActive(active);
}
}  // namespace

// Done is tested first because Finish leaves all three phase flags false, which would otherwise
// read as Sprint.
Tutorial::Phase Tutorial::CurrentPhase() const {
    if (_done) return Phase::Done;
    if (_movementFlag) return Phase::Movement;
    if (_cameraFlag) return Phase::Camera;
    return Phase::Sprint;
}

void Tutorial::OnFirstFrame() {
    GamePlayUIManager* screens = GamePlayUIManager::Instance;
    if (screens) screens->EnableRadarArrows(false);
    // Without screens or controls the widget references stay empty, and the physics step falls
    // back to the default input axes.
    if (Controls* controls = screens ? screens->controls.Get() : nullptr) {
        _movementJoystick = controls->GetMovementJoystick();
        _cameraTouchpad = controls->GetCameraTouchpad();
        _sprintBtn = controls->GetSprintButton();
        _taskUI = controls->GetTaskUI();
    }
    if (_cameraTouchpad) _cameraTouchpad->Node().SetActive(false);
    SetNode(_sprintBtn.Get(), false);
    SetNode(_taskUI.Get(), false);
    SetNode(joystickTutorial.Get(), true);
    SetNode(touchpadTutorial.Get(), false);
    SetNode(sprintTutorial.Get(), false);
}

void Tutorial::OnPhysicsStep() {
    if (_done) return;
    const float step = static_cast<float>(Clock::FixedDeltaTime);
    // The widgets publish to these axes while dragged; reading the axes also lets other input drive them.
    Input& input = GetEngine().GetInput();
    if (_movementFlag) {
        Joystick* stick = _movementJoystick.Get();
        float h = input.GetAxis(stick ? stick->HorizontalAxis() : Input::Horizontal);
        float v = input.GetAxis(stick ? stick->VerticalAxis() : Input::Vertical);
        if (h > 0.8f || v > 0.8f) {
            // The timer grows by step / _duration and is compared with _duration, so a phase lasts
            // _duration squared in seconds: 1.0 takes 1 s, 0.8 takes 0.64 s and 2.0 takes 4 s.
            // Change the limit with that in mind. Time is added only while the axis is past its
            // threshold, and letting go pauses the timer without resetting it.
            if (_time >= _duration) {
                _movementFlag = false;
                SetNode(joystickTutorial.Get(), false);
                SetNode(touchpadTutorial.Get(), true);
                if (_cameraTouchpad) _cameraTouchpad->Node().SetActive(true);
                // The camera block below already runs in this same step, so the timer has to be
                // reset here and not on the next step.
                _cameraFlag = true;
                _duration = 0.8f;
                _time = 0.0f;
            } else {
                _time += step / _duration;
            }
        }
    }
    if (_cameraFlag) {
        TouchPad* pad = _cameraTouchpad.Get();
        float x = input.GetAxis(pad ? pad->HorizontalAxis() : Input::MouseX);
        float y = input.GetAxis(pad ? pad->VerticalAxis() : Input::MouseY);
        // A look either way counts: a newcomer may first drag left or down.
        if (std::fabs(x) > 0.1f || std::fabs(y) > 0.1f) {
            if (_time >= _duration) {
                _cameraFlag = false;
                SetNode(sprintTutorial.Get(), true);
                SetNode(touchpadTutorial.Get(), false);
                SetNode(_sprintBtn.Get(), true);
                _sprintFlag = true;
                _duration = 2.0f;
                _time = 0.0f;
            } else {
                _time += step / _duration;
            }
        }
    }
    // This phase needs no input; the hint simply runs out its time.
    if (_sprintFlag) {
        if (_time >= _duration) {
            Finish();
        } else {
            _time += step / _duration;
        }
    }
}

void Tutorial::Finish() {
    _sprintFlag = false;
    _done = true;
    // Saved before the node is switched off, which is left to the end because it deactivates the
    // tutorial itself.
    GamePrefsHandler::SetBool(GamePrefsHandler::Tutorial, true);
    SetNode(_taskUI.Get(), true);
    if (GamePlayUIManager::Instance) GamePlayUIManager::Instance->EnableRadarArrows(true);
    Node().SetActive(false);
}

void Tutorial::Describe(TypeBuilder<Tutorial>& type) {
    type.Field("joystickTutorial", &Tutorial::joystickTutorial)
        .Field("touchpadTutorial", &Tutorial::touchpadTutorial)
        .Field("sprintTutorial", &Tutorial::sprintTutorial);
}
