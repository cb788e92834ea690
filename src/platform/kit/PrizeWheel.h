#pragma once
// A prize wheel: slots laid out round a circle, a weighted pick from the run's random source, and
// a spin that slows down to rest with the picked slot at the pointer, then hands it its reward.
//
// The slots are moved by their anchored positions, so any front-end that draws widgets shows the
// turning wheel. One round per opening: StartRound does nothing while spinning or after a round
// has run since the wheel became active.
#include <vector>

#include "platform/event/WiredEvent.h"
#include "platform/kit/PrizeWheelSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class Random;

class PrizeWheel : public Component {
public:
    std::vector<Ref<PrizeWheelSlot>> slots;  // in wheel order
    float radius = 200.0f;                   // reference pixels from the wheel's centre
    float pointerAngle = 0.0f;               // degrees, counter-clockwise from the right
    float spinSeconds = 4.0f;
    int turns = 4;                           // whole turns before the last one
    WiredEvent onSpinStop;

    // Starts a spin; false when a round already ran, the wheel is spinning, or no slot can win.
    bool StartRound();
    void Spin() { StartRound(); }
    bool IsSpinning() const { return _spinning; }
    bool RoundPlayed() const { return _roundPlayed; }
    // Lets one more round start without the wheel being opened again.
    void AllowAnotherRound() { _roundPlayed = false; }
    PrizeWheelSlot* Winner() const { return _winner.Get(); }
    float Angle() const { return _angle; }

    // Index of a slot drawn by weight (weights of 0 or less never win); -1 when none can win.
    static int PickWeighted(const std::vector<float>& weights, Random& random);

    void OnEnabled() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<PrizeWheel>& type);

private:
    void Layout();
    void Stop();

    float _angle = 0.0f;  // rotation of slot 0, degrees
    float _fromAngle = 0.0f;
    float _toAngle = 0.0f;
    float _elapsed = 0.0f;
    bool _spinning = false;
    bool _roundPlayed = false;
    Ref<PrizeWheelSlot> _winner;
};
