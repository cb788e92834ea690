#pragma once
// A platform service the engine owns and ticks (simulated SDKs, physics, tweens). Services added
// later need no change to the Engine: they are found by type.
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void PhysicsStep() {}
    // After components' frame and routines, before the end of the frame.
    virtual void Update() {}
};
