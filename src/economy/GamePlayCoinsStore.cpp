/*
 * Turns watched adverts into coins. A tap notes the chosen pack in Callbacks::AdType and asks for
 * a rewarded advert; the reward then arrives as one of the subscribed events. The 1000 pack pays
 * on each event, while the others go through MultiAdvertPack, which either advances the saved
 * counter or pays and resets it. The labels are redrawn from the saved counters after such a
 * change and when the store is enabled.
 */
#include "economy/GamePlayCoinsStore.h"

#include "platform/content/FieldCodec.h"

#include <algorithm>

#include "core/GamePrefsHandler.h"
#include "economy/CurrencyCounter.h"
#include "services/AdsCaller.h"
#include "services/Callbacks.h"

namespace {
// A pack that pays on advert number threshold + 1. The function pointers reach its saved counter,
// so one routine serves the whole table. The order of the table matters: its index also selects
// the label and is what the reward handlers pass.
struct MultiPack {
    int coins;
    int threshold;  // watched adverts before the paying one
    int (*read)();
    void (*write)(int);
};

// The packs of 12000 and 15000 coins keep counters of their own.
constexpr MultiPack Packs[] = {
    {3000, 1, &GamePrefsHandler::VideoPack1CounterGpStore, &GamePrefsHandler::SetVideoPack1CounterGpStore},
    {5000, 2, &GamePrefsHandler::VideoPack2CounterGpStore, &GamePrefsHandler::SetVideoPack2CounterGpStore},
    {8000, 3, &GamePrefsHandler::VideoPack3CounterGpStore, &GamePrefsHandler::SetVideoPack3CounterGpStore},
    {12000, 4, &GamePrefsHandler::VideoPack4CounterGpStore, &GamePrefsHandler::SetVideoPack4CounterGpStore},
    {15000, 5, &GamePrefsHandler::VideoPack5CounterGpStore, &GamePrefsHandler::SetVideoPack5CounterGpStore},
};
}  // namespace

void GamePlayCoinsStore::OnEnabled() {
    Callbacks::OnRewardCoins_1000.Subscribe(this, &GamePlayCoinsStore::OnReward1000);
    Callbacks::OnRewardCoins_3000.Subscribe(this, &GamePlayCoinsStore::OnReward3000);
    Callbacks::OnRewardCoins_5000.Subscribe(this, &GamePlayCoinsStore::OnReward5000);
    Callbacks::OnRewardCoins_8000.Subscribe(this, &GamePlayCoinsStore::OnReward8000);
    Callbacks::OnRewardCoins_12000.Subscribe(this, &GamePlayCoinsStore::OnReward12000);
    Callbacks::OnRewardCoins_15000.Subscribe(this, &GamePlayCoinsStore::OnReward15000);
    RefreshLabels();
}

// Each subscription made in OnEnabled needs its match here, or a hidden store would go on paying
// out.
void GamePlayCoinsStore::OnDisabled() {
    Callbacks::OnRewardCoins_1000.Unsubscribe(this, &GamePlayCoinsStore::OnReward1000);
    Callbacks::OnRewardCoins_3000.Unsubscribe(this, &GamePlayCoinsStore::OnReward3000);
    Callbacks::OnRewardCoins_5000.Unsubscribe(this, &GamePlayCoinsStore::OnReward5000);
    Callbacks::OnRewardCoins_8000.Unsubscribe(this, &GamePlayCoinsStore::OnReward8000);
    Callbacks::OnRewardCoins_12000.Unsubscribe(this, &GamePlayCoinsStore::OnReward12000);
    Callbacks::OnRewardCoins_15000.Unsubscribe(this, &GamePlayCoinsStore::OnReward15000);
}

void GamePlayCoinsStore::ShowRewardedVideoAd(const std::string& pack) {
    // Set before the advert is requested, so the pack is already known when the reward comes.
    Callbacks::AdType = pack;
    if (AdsCaller::Instance) AdsCaller::Instance->ShowRewardedAd();
}

void GamePlayCoinsStore::RefreshLabels() {
    // Stops at the shorter of the two lists, so a scene with fewer labels than packs is fine.
    for (size_t i = 0; i < std::size(Packs) && i < videoCounterTexts.size(); ++i) {
        // The paying advert is counted in the total: the 3000 pack has threshold 1 and goes from
        // "0/2" to "1/2", then back to "0/2" once paid.
        if (TextLabel* label = videoCounterTexts[i].Get())
            label->SetText(std::to_string(Packs[i].read()) + "/" + std::to_string(Packs[i].threshold + 1));
    }
}

// The 5000 pack has threshold 2: the first two adverts raise its counter to 1 and 2, and the third
// finds 2, pays 5000 and writes 0. The index must be within Packs, as it is not checked.
void GamePlayCoinsStore::MultiAdvertPack(size_t pack) {
    const MultiPack& p = Packs[pack];
    int counter = p.read();
    if (counter >= p.threshold) {
        CurrencyCounter::Reward(p.coins);
        p.write(0);
    } else {
        // A negative saved counter is treated as 0, so the next value is 1.
        p.write(std::max(counter, 0) + 1);
    }
    RefreshLabels();
}

void GamePlayCoinsStore::OnReward1000() { CurrencyCounter::Reward(1000); }
void GamePlayCoinsStore::OnReward3000() { MultiAdvertPack(0); }
void GamePlayCoinsStore::OnReward5000() { MultiAdvertPack(1); }
void GamePlayCoinsStore::OnReward8000() { MultiAdvertPack(2); }
void GamePlayCoinsStore::OnReward12000() { MultiAdvertPack(3); }
void GamePlayCoinsStore::OnReward15000() { MultiAdvertPack(4); }

// The reward handlers are not registered here because they are reached through the subscriptions.
void GamePlayCoinsStore::Describe(TypeBuilder<GamePlayCoinsStore>& type) {
    type.Field("videoCounterTexts", &GamePlayCoinsStore::videoCounterTexts)
        .Op("ShowRewardedVideoAd", &GamePlayCoinsStore::ShowRewardedVideoAd);
}
