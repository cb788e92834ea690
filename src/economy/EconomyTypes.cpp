/*
 * Enters the economy types in the registry under string names. Plain data goes in as records, the
 * store inventory as an asset, and everything attached to a scene node as a component. The content
 * check beside it returns 0 without using the engine.
 */
#include "economy/EconomyTypes.h"

#include "economy/BuyInGameListener.h"
#include "economy/CoinMove.h"
#include "economy/CurrencyCounter.h"
#include "economy/GamePlayCoinsStore.h"
#include "economy/GamePlayStore.h"
#include "economy/GamePlayStoreInventory.h"
#include "economy/Gift.h"
#include "economy/MovableTextEffect.h"
#include "economy/NoCoinMenu.h"
#include "economy/Product.h"
#include "economy/SpecialReward.h"
#include "economy/SpinGame.h"
#include "economy/SpinWheelManager.h"
#include "economy/WheelRewardCollector.h"
#include "economy/WheelSlot.h"
#include "platform/kit/PrizeWheelRewardCollector.h"
#include "platform/kit/PrizeWheelSlot.h"
#include "platform/reflect/Registry.h"

// The string is separate from the C++ type name, so renaming a class leaves its registered name
// alone. The nested PrizeData carries its owner in the string, with a dot in place of the double
// colon.
void RegisterEconomyTypes(Registry& registry) {
    registry.Component<CurrencyCounter>("CurrencyCounter");
    registry.Component<MovableTextEffect>("MovableTextEffect");
    registry.Component<CoinMove>("CoinMove");
    registry.Component<SpecialReward>("SpecialReward");
    // Spin wheel and gift
    registry.Record<SpinWheelManager::PrizeData>("SpinWheelManager.PrizeData");
    // The two wheel types are the only ones here that also name a kit class as second type
    // argument.
    registry.Component<WheelSlot, PrizeWheelSlot>("WheelSlot");
    registry.Component<WheelRewardCollector, PrizeWheelRewardCollector>("WheelRewardCollector");
    registry.Component<SpinWheelManager>("SpinWheelManager");
    registry.Component<SpinGame>("SpinGame");
    registry.Component<Gift>("Gift");
    // Stores
    registry.Component<GamePlayCoinsStore>("GamePlayCoinsStore");
    registry.Record<Product>("Product");
    registry.Asset<GamePlayStoreInventory>("GamePlayStoreInventory");
    registry.Component<GamePlayStore>("GamePlayStore");
    registry.Component<BuyInGameListener>("BuyInGameListener");
    registry.Component<NoCoinMenu>("NoCoinMenu");
}

int CheckEconomyContent(Engine& /*engine*/) { return 0; }
