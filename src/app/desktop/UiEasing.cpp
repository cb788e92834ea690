/*
 * Keeps the start times of fades in two maps keyed by node and turns the time since then into an
 * eased opacity. BeginFrame moves a pop-up between the maps as it opens or closes; the queries
 * read the time it stored, so it has to run first in each frame.
 */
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
        if (popUp->ActiveInHierarchy()) {
            // try_emplace keeps the first time, so a pop-up that stays up does not restart its
            // fade. Minus infinity yields a full share at once.
            _shownSince.try_emplace(popUp, _started ? now : settled);
            _closedSince.erase(popUp);
        } else if (_shownSince.erase(popUp) > 0) {
            // erase succeeds only on the frame of closing, so the time is not renewed afterwards.
            _closedSince[popUp] = now;
        }
    }
    std::erase_if(_closedSince, [now](const auto& closed) { return now - closed.second >= PopUpSeconds; });
    _started = true;
}

const SceneNode* UiEasing::PopUpOf(const SceneNode& node) const {
    if (_shownSince.empty()) return nullptr;
    for (const SceneNode* up = &node; up; up = up->Parent())
        if (_shownSince.count(up)) return up;
    return nullptr;
}

std::vector<std::pair<const SceneNode*, float>> UiEasing::Closing() const {
    std::vector<std::pair<const SceneNode*, float>> closing;
    for (const auto& [popUp, since] : _closedSince) {
        double share = std::clamp((_now - since) / PopUpSeconds, 0.0, 1.0);
        closing.emplace_back(popUp, 1.0f - EaseValue(Ease::InQuad, static_cast<float>(share)));
    }
    return closing;
}

float UiEasing::OpacityOf(const SceneNode& node) const {
    if (_shownSince.empty()) return 1.0f;
    for (const SceneNode* up = &node; up; up = up->Parent()) {
        auto found = _shownSince.find(up);
        // The nearest shown ancestor decides alone; fades of nested pop-ups are not multiplied.
        if (found == _shownSince.end()) continue;
        double share = std::clamp((_now - found->second) / PopUpSeconds, 0.0, 1.0);
        return EaseValue(Ease::OutQuad, static_cast<float>(share));
    }
    return 1.0f;
}

float UiEasing::FaderOpacity(float alpha) {
    if (alpha <= 0.0f || alpha >= 1.0f) return 1.0f;
    // Dividing cancels the fader's own alpha: if the curve gives 0.125 at alpha 0.25, the factor
    // is 0.5.
    return EaseValue(Ease::InOutQuad, alpha) / alpha;
}
