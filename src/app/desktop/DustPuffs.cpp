#include "app/desktop/DustPuffs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/SceneNode.h"

bool DustPuffs::Init() {
    _discs.SetColor(0.86f, 0.8f, 0.7f);
    return _discs.Init();
}

void DustPuffs::Follow(const SceneNode& body, const Vector3& ground, float speed, float stride) {
    Feet& feet = _feet[&body];
    feet.seenAt = _now;
    // A foot lands twice a stride; the count tells the two feet apart.
    const int step = static_cast<int>(std::floor(stride / std::numbers::pi_v<float>));
    if (speed < RunSpeed) {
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
