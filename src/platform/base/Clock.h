#pragma once
// Game time and its settings. Game time advances by the frame time times the time scale; physics
// steps of a fixed 0.02 s of game time are taken from an accumulator, so a time scale of 0 stops
// both game time and physics steps. Unscaled time always advances.
#include <algorithm>

class Clock {
public:
    static constexpr double FixedDeltaTime = 0.02;
    static constexpr double MaximumFrameTime = 1.0 / 3.0;  // a long stall does not become a jump

    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    // During a physics step this is the fixed step, as components expect.
    float DeltaTime() const { return _inPhysicsStep ? static_cast<float>(FixedDeltaTime) : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = std::max(0.0f, scale); }
    long FrameCount() const { return _frameCount; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int QualityLevel() const { return _qualityLevel; }
    void SetQualityLevel(int level) { _qualityLevel = level; }

    // Engine only.
    void BeginFrame(double frameSeconds);
    bool TakePhysicsStep();
    void EndPhysicsSteps() { _inPhysicsStep = false; }
    const double& TimeRef() const { return _time; }
    const double& UnscaledTimeRef() const { return _unscaledTime; }

private:
    double _time = 0;
    double _unscaledTime = 0;
    double _physicsAccumulator = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    long _frameCount = 0;
    int _targetFrameRate = -1;
    int _qualityLevel = 2;
    bool _inPhysicsStep = false;
};
