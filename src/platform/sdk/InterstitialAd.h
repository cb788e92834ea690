#pragma once
// A loaded interstitial of the main ad network; see FullScreenAd for its events.
#include "platform/sdk/FullScreenAd.h"

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};
