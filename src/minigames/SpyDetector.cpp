/*
 * Fails the level when the player comes too near the node that carries this component.
 * OnFirstFrame takes the target once, and OnFrame then measures the distance to it, drives the
 * slider and the alert, and calls GameOver on the manager. Without a target OnFrame does nothing.
 */
#include "minigames/SpyDetector.h"

#include "level/GamePlayManager.h"
#include "platform/content/FieldCodec.h"
#include "platform/scene/SceneNode.h"
#include "player/PlayerController.h"

void SpyDetector::OnFirstFrame() {
    if (GamePlayManager::Instance && GamePlayManager::Instance->currentPlayer)
        _target = &GamePlayManager::Instance->currentPlayer->Node();
}

void SpyDetector::OnFrame() {
    SceneNode* target = _target.Get();
    if (!target) return;
    _distance = Vector3::Distance(Node().Position(), target->Position());
    if (_distance <= detectionRadius) {
        float closeness = detectionRadius > 0.0f ? _distance / detectionRadius : 0.0f;
        Slider* slider = followingSlider.Get();
        if (slider) slider->SetValue(closeness);
        if (dangerAlert && !dangerAlert->ActiveSelf()) dangerAlert->SetActive(true);
        // The slider is read back, so limits of its own count in the test; without a slider the
        // raw share is used. With radius 5, a distance of 0.4 gives 0.08, which fails, and 1.0
        // gives 0.2, which does not.
        float reads = slider ? slider->Value() : closeness;
        // The fail screen takes a moment to come; the level fails once.
        GamePlayManager* manager = GamePlayManager::Instance;
        if (reads < FailBelow && !_failed && manager && !manager->gameOverFlag && !manager->gameCompleteFlag) {
            _failed = true;
            manager->GameOver();
        }
    } else if (dangerAlert && dangerAlert->ActiveSelf()) {
        dangerAlert->SetActive(false);
    }
}

void SpyDetector::Describe(TypeBuilder<SpyDetector>& type) {
    type.Field("followingSlider", &SpyDetector::followingSlider)
        .Field("dangerAlert", &SpyDetector::dangerAlert)
        .Field("detectionRadius", &SpyDetector::detectionRadius);
}
