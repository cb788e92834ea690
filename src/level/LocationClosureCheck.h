#pragma once
// The content check that every location's play area is closed: from every start (each spawn point
// of the scene's gameplay manager) a walker the player's size walks far in sixteen directions,
// stopped by the scene's solid colliders as the player is, and must end on the room's floor (the
// widest plane the scene draws). A location that lets the walker out is one error naming the scene,
// the start, the direction and where the walker got to.
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

class Engine;

class LocationClosureCheck {
public:
    static constexpr float WalkerRadius = 0.3f;
    static constexpr float WalkerHeight = 1.8f;
    static constexpr float StepHeight = 0.3f;  // what the player steps onto does not stop it
    static constexpr float WalkDistance = 60.0f;
    static constexpr int Directions = 16;

    // The errors found in every scene of the scene table that has a gameplay manager.
    static int CheckAll(Engine& engine);
    // The errors of one scene, each logged; 0 when it is closed (or is not a location).
    static int CheckScene(Engine& engine, const std::string& scene);
};
