#pragma once
// Puffs of dust kicked up under running feet: each running body leaves one on the floor at every
// footfall, which swells, rises a little and fades over PuffLife seconds of game time (a paused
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

    bool Init();
    // While gathering, each drawn body: where its feet stand, its speed and its stride's phase.
    void Follow(const SceneNode& body, const Vector3& ground, float speed, float stride);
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
        int step = -1;  // the half stride last counted
        double seenAt = 0;
    };
    std::vector<Puff> _puffs;
    std::unordered_map<const SceneNode*, Feet> _feet;
    double _now = 0;
    BlobShadows _discs;
};
