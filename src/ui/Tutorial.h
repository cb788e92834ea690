#pragma once
// The first-time movement tutorial: hold the joystick for a second, drag the camera pad for
// 0.64 s, then the sprint hint shows for 4 s; finishing saves "Tutorial". Its phase and timer
// survive a deactivation (pause) and continue when it is shown again.
#include "platform/kit/Joystick.h"
#include "platform/kit/TouchPad.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class Tutorial : public Component {
public:
    Ref<SceneNode> joystickTutorial;
    Ref<SceneNode> touchpadTutorial;
    Ref<SceneNode> sprintTutorial;

    enum class Phase { Movement, Camera, Sprint, Done };
    Phase CurrentPhase() const;
    float Time() const { return _time; }

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    static void Describe(TypeBuilder<Tutorial>& type);

private:
    void Finish();

    bool _movementFlag = true;
    bool _cameraFlag = false;
    bool _sprintFlag = false;
    Ref<Joystick> _movementJoystick;
    Ref<TouchPad> _cameraTouchpad;
    Ref<SceneNode> _sprintBtn;
    Ref<SceneNode> _taskUI;
    float _duration = 1.0f;
    float _time = 0.0f;
    bool _done = false;
};
