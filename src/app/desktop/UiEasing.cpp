#include "app/desktop/UiEasing.h"

#include <algorithm>
#include <limits>

#include "platform/kit/Ease.h"
#include "platform/scene/SceneNode.h"

void UiEasing::BeginFrame(double now, const std::vector<const SceneNode*>& popUps) {
    _now = now;
    double settled = -std::numeric_limits<double>::infinity();
    for (const SceneNode* popUp : popUps) {
        if (!popUp) continue;
        if (popUp->ActiveInHierarchy()) _shownSince.try_emplace(popUp, _started ? now : settled);
        else _shownSince.erase(popUp);
    }
    _started = true;
}

float UiEasing::OpacityOf(const SceneNode& node) const {
    if (_shownSince.empty()) return 1.0f;
    for (const SceneNode* up = &node; up; up = up->Parent()) {
        auto found = _shownSince.find(up);
        if (found == _shownSince.end()) continue;
        double share = std::clamp((_now - found->second) / PopUpSeconds, 0.0, 1.0);
        return EaseValue(Ease::OutQuad, static_cast<float>(share));
    }
    return 1.0f;
}

float UiEasing::FaderOpacity(float alpha) {
    if (alpha <= 0.0f || alpha >= 1.0f) return 1.0f;
    return EaseValue(Ease::InOutQuad, alpha) / alpha;
}
