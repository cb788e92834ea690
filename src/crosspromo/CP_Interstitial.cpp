/*
 * Chooses and displays one entry per activation, then leaves the undoing to deactivation: the
 * click and close handlers only switch the node off, and OnDisabled restores time and the banner
 * in one place. Show copies the entry's identifier into bundleID, which is what a click opens, so
 * the link follows the entry on display.
 */
#include "crosspromo/CP_Interstitial.h"

#include "crosspromo/CPFallback.h"
#include "crosspromo/CPHandler.h"
#include "crosspromo/StoreLink.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/GameAnalytics.h"
#include "services/AdmobManager.h"

void CP_Interstitial::OnEnabled() {
    Engine& engine = GetEngine();
    engine.GetClock().SetTimeScale(0);
    // The overlay may have been left open at the last closing, so each activation starts with it
    // hidden.
    if (SceneNode* overlay = info.Get()) overlay->SetActive(false);
    // Without a feed handler the panel shows its fallbacks.
    _cpDownloadData = CPHandler::Instance ? CPHandler::Instance->GetCrossPromotion() : std::nullopt;
    const std::string& running = engine.App().Identifier();
    if (_cpDownloadData) {
        Show(*_cpDownloadData);
        engine.GameAnalyticsService().NewAdEvent(AdAction::Show, AdType::Interstitial, "CrossPromotion", "Online_CP");
        HideBanners();
    } else if (!CPFallback::IsValid(backupCP, running)) {
        // Nothing to show: no event is reported and no banner hidden, and OnDisabled sets the time
        // scale back.
        Node().SetActive(false);
    } else {
        Show(CPFallback::Choose(backupCP, running, CPHandler::DrawsOf(engine)));
        engine.GameAnalyticsService().NewAdEvent(AdAction::Show, AdType::Interstitial, "CrossPromotion", "Offline_CP");
        HideBanners();
    }
}

void CP_Interstitial::Show(const CPDownloadData& entry) {
    // Each widget is optional and skipped when unset; bundleID is stored regardless.
    if (Image* image = smallCPImage.Get()) image->SetSprite(entry.smallCP.Get());
    if (Image* image = largeCPImage.Get()) image->SetSprite(entry.largeCP.Get());
    if (TextLabel* label = gameNameText.Get()) label->SetText(entry.gameName);
    bundleID = entry.bundleID;
}

void CP_Interstitial::HideBanners() {
    if (!AdmobManager::Instance) return;
    AdmobManager::Instance->HideRectBanner();
    AdmobManager::Instance->HideBanner();
}

void CP_Interstitial::OnDisabled() {
    // Time returns to 1, not to the scale that held before the panel opened.
    GetEngine().GetClock().SetTimeScale(1);
    if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner("banner");
}

void CP_Interstitial::OnInterstitialCPClick() {
    // The link is opened and reported before the node is switched off.
    StoreLink::OpenAndReport(GetEngine(), bundleID, "Interstitial_CP:");
    Node().SetActive(false);
}

void CP_Interstitial::OnInterstitialCPClose() { Node().SetActive(false); }

void CP_Interstitial::OnInfoClick() {
    if (SceneNode* overlay = info.Get()) overlay->SetActive(!overlay->ActiveSelf());
}

void CP_Interstitial::Describe(TypeBuilder<CP_Interstitial>& type) {
    type.Field("smallCPImage", &CP_Interstitial::smallCPImage)
        .Field("largeCPImage", &CP_Interstitial::largeCPImage)
        .Field("gameNameText", &CP_Interstitial::gameNameText)
        .Field("info", &CP_Interstitial::info)
        .Field("backupCP", &CP_Interstitial::backupCP)
        .Field("bundleID", &CP_Interstitial::bundleID)
        .Op("OnInterstitialCPClick", &CP_Interstitial::OnInterstitialCPClick)
        .Op("OnInterstitialCPClose", &CP_Interstitial::OnInterstitialCPClose)
        .Op("OnInfoClick", &CP_Interstitial::OnInfoClick);
}
