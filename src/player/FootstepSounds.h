#pragma once
// Footsteps of the walking character on a location's floor: the first active ThirdPersonController
// is followed, and a step sounds on the node's AudioSource each half stride it covers on the ground,
// left and right in turn, so steps keep time with the drawn walk and run cycle (a stride is 1.4 m;
// a foot lands a quarter and three quarters of the way through it). A location authors one with its
// floor's two clips. Like the game's other sounds, steps keep quiet while the sound gate is off.
#include "platform/audio/AudioClip.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class AudioSource;
class ThirdPersonController;

class FootstepSounds : public Component {
public:
    Ref<AudioClip> leftStep;
    Ref<AudioClip> rightStep;
    float stepLength = 0.7f;  // metres: half the drawn stride

    int StepCount() const { return _steps; }

    void OnFrame() override;

    static void Describe(TypeBuilder<FootstepSounds>& type);

private:
    Ref<ThirdPersonController> _walker;
    Vector3 _last;
    bool _tracking = false;
    double _distance = 0;
    int _steps = 0;
    float _lookAgainIn = 0;
};
