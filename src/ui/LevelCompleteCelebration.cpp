/*
 * Ends the celebration by asking for an interstitial, switching the spin wheel on and hiding its
 * own node.
 */
#include "ui/LevelCompleteCelebration.h"

#include "platform/content/FieldCodec.h"
#include "platform/scene/SceneNode.h"
#include "core/GamePrefsHandler.h"
#include "services/AdsCaller.h"

void LevelCompleteCelebration::StopCompleteCelebration() {
    // With 3 levels of mode 0 unlocked the argument is "maxAdmob", with 2 it is "admobMax".
    if (AdsCaller::Instance) AdsCaller::Instance->ShowInterstitialAd(GamePrefsHandler::Mode0UnlockLevel() > 2 ? "maxAdmob" : "admobMax");
    if (SceneNode* wheel = spinWheel.Get()) wheel->SetActive(true);
    Node().SetActive(false);
}

void LevelCompleteCelebration::Describe(TypeBuilder<LevelCompleteCelebration>& type) {
    type.Field("spinWheel", &LevelCompleteCelebration::spinWheel)
        .Op("StopCompleteCelebration", &LevelCompleteCelebration::StopCompleteCelebration);
}
