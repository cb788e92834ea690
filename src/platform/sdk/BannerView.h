#pragma once
// One banner view of the main ad network. A new view appears on screen as soon as it has loaded,
// unless Hide() was called; Show() and Hide() only switch that visible flag.
// Events arrive later than the call that caused them and, on a device, off the main thread: a
// handler that touches game state goes through MainAdNetwork::RunOnMainThread.
#include <string>

#include "platform/base/Signal.h"
#include "platform/sdk/MainAdTypes.h"

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual const std::string& AdUnitId() const = 0;
    virtual BannerSize Size() const = 0;
    virtual AdPosition Position() const = 0;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // No events after this; the view leaves the screen.
    virtual void Destroy() = 0;
    virtual bool IsLoaded() const = 0;
    // Loaded, not hidden and not destroyed.
    virtual bool IsVisible() const = 0;

    Signal<> OnAdLoaded;
    Signal<const AdError&> OnAdFailedToLoad;
    Signal<const AdValue&> OnAdPaid;
    Signal<> OnAdOpened;   // the player followed the banner out of the game
    Signal<> OnAdClosed;   // and came back
};
