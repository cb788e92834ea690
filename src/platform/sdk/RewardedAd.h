#pragma once
// A loaded rewarded advert of the main ad network; see FullScreenAd for its events.
// `onEarned` runs only when the advert was watched to its end, before OnAdFullScreenContentClosed.
#include <functional>

#include "platform/sdk/FullScreenAd.h"

class RewardedAd : public FullScreenAd {
public:
    virtual void Show(std::function<void(const AdReward&)> onEarned) = 0;
    virtual AdReward Reward() const = 0;
};
