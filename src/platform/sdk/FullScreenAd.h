#pragma once
// What the main network's interstitial, rewarded and app-open adverts share: a loaded state kept on
// the object, and the full-screen events. An advert object is made by a load that succeeded
// (MainAdNetwork::Load...) and can be shown once; a later show reports OnAdFullScreenContentFailed.
// Events arrive later than the call that caused them and, on a device, off the main thread: a
// handler that touches game state goes through MainAdNetwork::RunOnMainThread.
#include <string>

#include "platform/base/Signal.h"
#include "platform/sdk/MainAdTypes.h"

class FullScreenAd {
public:
    // Codes of OnAdFullScreenContentFailed besides those of the network.
    static constexpr int ErrorAdNotReady = -2;
    static constexpr int ErrorAnotherAdShowing = -3;

    virtual ~FullScreenAd() = default;

    virtual const std::string& AdUnitId() const = 0;
    // Loaded and not yet shown or destroyed.
    virtual bool CanShowAd() const = 0;
    // No events after this.
    virtual void Destroy() = 0;

    Signal<> OnAdFullScreenContentOpened;
    Signal<> OnAdFullScreenContentClosed;
    Signal<const AdError&> OnAdFullScreenContentFailed;
    Signal<const AdValue&> OnAdPaid;
    Signal<> OnAdImpressionRecorded;
    Signal<> OnAdClicked;
};
