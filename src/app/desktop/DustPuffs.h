#pragma once
// Puffs of dust kicked up under running feet: each running character (measured by how far it moves
// over the ground from frame to frame) leaves one on the floor at every footfall, which swells, rises a little and fades over PuffLife seconds of game time (a paused
// game holds them still). Drawn as pale soft discs after the opaque shapes. Needs a current GL
// context from Init to destruction for drawing; the puffs themselves follow without one.
#include <unordered_map>
#include <vector>

#include "app/desktop/BlobShadows.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

class SceneNode;

class DustPuffs {
public:
    static constexpr float PuffLife = 0.6f;  // seconds
    static constexpr float RunSpeed = 3.5f;  // slower than this kicks up nothing
    static constexpr float StrideLength = 1.4f;  // metres walked in one full cycle of the legs

    bool Init();
    // While gathering, each drawn character: where its feet stand.
    void Follow(const SceneNode& body, const Vector3& ground);
    // After gathering: ages the puffs to the game time `now`.
    void Update(double now);
    void Draw(const Matrix4x4& viewProjection);
    int Drawn() const { return static_cast<int>(_puffs.size()); }

private:
    struct Puff {
        Vector3 at;
        double born = 0;
    };
    struct Feet {
        Vector3 last;
        float speed = 0;   // m/s over the ground, smoothed
        float walked = 0;  // metres since first seen
        int step = -1;     // the half stride last counted
        double seenAt = 0;
    };
    std::vector<Puff> _puffs;
    std::unordered_map<const SceneNode*, Feet> _feet;
    double _now = 0;
    BlobShadows _discs;
};
