/*
 * Splits a frame time into scaled and unscaled clocks; the caller runs BeginFrame, then
 * TakePhysicsStep until it returns false.
 */
#include "platform/base/Clock.h"

void Clock::BeginFrame(double frameSeconds) {
    frameSeconds = std::clamp(frameSeconds, 0.0, MaximumFrameTime);
    _unscaledDeltaTime = static_cast<float>(frameSeconds);
    _unscaledTime += frameSeconds;
    double scaled = frameSeconds * _timeScale;
    _deltaTime = static_cast<float>(scaled);
    _time += scaled;
    _physicsAccumulator += scaled;
    ++_frameCount;
}

bool Clock::TakePhysicsStep() {
    // A small tolerance keeps 1/60 s frames from drifting a step late.
    if (_physicsAccumulator + 1e-9 < FixedDeltaTime) {
        _inPhysicsStep = false;
        return false;
    }
    // The remainder carries over: a 0.05 s frame gives two steps and leaves 0.01.
    _physicsAccumulator -= FixedDeltaTime;
    _inPhysicsStep = true;
    return true;
}
