/*
 * Requests an interstitial with one string for MainMenu and another for any other placement, or
 * does nothing without an AdsCaller.
 */
#include "services/InterstitialCaller.h"

#include "platform/content/FieldCodec.h"

#include "services/AdsCaller.h"

void InterstitialCaller::OnEnabled() {
    if (!AdsCaller::Instance) return;
    AdsCaller::Instance->ShowInterstitialAd(adPlacement == AdPlacement::MainMenu ? "admobMax" : "maxAdmob");
}

void InterstitialCaller::Describe(TypeBuilder<InterstitialCaller>& type) {
    type.Field("adPlacement", &InterstitialCaller::adPlacement);
}
