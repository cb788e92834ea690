/*
 * Turns the ground distance a walker covers into alternating step sounds. Each frame keeps or
 * looks for a walker, measures its horizontal move since the last frame and adds it to a running
 * total; a clip plays when the total passes the next footfall.
 */
#include "player/FootstepSounds.h"

#include <cmath>

#include "core/GamePrefsHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/kit/ThirdPersonController.h"
#include "platform/scene/SceneManager.h"

namespace {
constexpr float LookInterval = 0.5f;  // seconds between searches for a walker while there is none
constexpr float Teleport = 1.0f;      // metres in one frame: placed, not walked
}  // namespace

void FootstepSounds::OnFrame() {
    ThirdPersonController* walker = _walker.Get();
    if (!walker || !walker->IsActiveAndEnabled()) {
        // Forgets the old position, so the gap to the next walker is not counted as walking.
        _tracking = false;
        // Unscaled time keeps the search going when game time is slowed or stopped; the counter
        // starts at 0, so the first search is immediate.
        _lookAgainIn -= GetEngine().GetClock().UnscaledDeltaTime();
        if (_lookAgainIn > 0) return;
        _lookAgainIn = LookInterval;
        walker = GetEngine().Scenes().FindObjectOfType<ThirdPersonController>();
        _walker = walker;
        if (!walker) return;
    }
    Vector3 now = walker->Node().Position();
    if (!_tracking) {
        _last = now;
        _tracking = true;
        return;
    }
    Vector3 delta = now - _last;
    // Updated before the checks below, so a jump or placement they reject is not added in a later
    // frame.
    _last = now;
    delta.y = 0;
    float moved = delta.Magnitude();
    if (!walker->IsMoving() || moved > Teleport || std::fabs(walker->VerticalSpeed()) > 1.0f) return;
    _distance += moved;
    // Feet land at a half step, then every step.
    auto landed = static_cast<int>(std::floor(_distance / stepLength + 0.5));
    // With a stepLength of 0.7 the first foot lands at 0.35 m and the second at 1.05 m. A frame
    // that covers two footfalls plays one sound.
    if (landed <= _steps) return;
    _steps = landed;
    AudioSource* source = GetComponent<AudioSource>();
    // Checked after the step is counted, so left and right keep their turns while sound is off.
    if (!GamePrefsHandler::GetSoundControllerBool("Sound")) return;
    AudioClip* clip = (_steps % 2 ? leftStep : rightStep).Get();
    if (!source || !clip) return;
    source->SetClip(clip);
    source->Play();
}

void FootstepSounds::Describe(TypeBuilder<FootstepSounds>& type) {
    type.Field("leftStep", &FootstepSounds::leftStep)
        .Field("rightStep", &FootstepSounds::rightStep)
        .Field("stepLength", &FootstepSounds::stepLength);
}
