#pragma once
// A loaded app-open advert of the main ad network; see FullScreenAd for its events.
#include "platform/sdk/FullScreenAd.h"

class AppOpenAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};
