#include "app/desktop/DustPuffs.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneNode.h"

namespace {
constexpr float TeleportSpeed = 15.0f;
}  // namespace

bool DustPuffs::Init() {
    _discs.SetColor(0.86f, 0.8f, 0.7f);
    return _discs.Init();
}

void DustPuffs::Follow(const SceneNode& body, const Vector3& ground) {
    auto [found, fresh] = _feet.try_emplace(&body);
    Feet& feet = found->second;
    if (!fresh && _now > feet.seenAt) {
        Vector3 moved = ground - feet.last;
        moved.y = 0;
        const double delta = _now - feet.seenAt;
        float measured = static_cast<float>(moved.Magnitude() / delta);
        // Faster than this is a jump to a new place (a spawn, a level switch), not a step.
        if (measured > TeleportSpeed) measured = 0;
        else feet.walked += moved.Magnitude();
        // Smoothed so a frame without a step does not stop the feet dead.
        feet.speed += (measured - feet.speed) * static_cast<float>(std::min(1.0, delta * 10.0));
    }
    feet.last = ground;
    feet.seenAt = _now;
    // A foot lands twice a stride; the count tells the two feet apart.
    const int step = static_cast<int>(std::floor(feet.walked * 2.0f / StrideLength));
    if (feet.speed < RunSpeed) {
        feet.step = -1;
        return;
    }
    if (step == feet.step) return;
    const bool first = feet.step < 0;
    feet.step = step;
    if (first) return;
    const Vector3 side = body.Rotation() * Vector3((step % 2) ? 0.12f : -0.12f, 0, -0.1f);
    _puffs.push_back({ground + side, _now});
}

void DustPuffs::Update(double now) {
    _now = now;
    std::erase_if(_puffs, [now](const Puff& puff) { return now - puff.born >= PuffLife || now < puff.born; });
    std::erase_if(_feet, [now](const auto& entry) { return now - entry.second.seenAt > 1.0; });
}

void DustPuffs::Draw(const Matrix4x4& viewProjection) {
    _discs.Clear();
    for (const Puff& puff : _puffs) {
        const float age = static_cast<float>((_now - puff.born) / PuffLife);
        _discs.Add(puff.at + Vector3(0, 0.25f * age, 0), 0.12f + 0.3f * age, 0.55f * (1.0f - age));
    }
    _discs.Draw(viewProjection);
}
