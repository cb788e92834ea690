#include "economy/EconomyTypes.h"

#include "economy/BuyInGameListener.h"
#include "economy/CoinMove.h"
#include "economy/CurrencyCounter.h"
#include "economy/MovableTextEffect.h"
#include "economy/NoCoinMenu.h"
#include "economy/SpecialReward.h"
#include "platform/reflect/Registry.h"

void RegisterEconomyTypes(Registry& registry) {
    registry.Component<CurrencyCounter>("CurrencyCounter");
    registry.Component<MovableTextEffect>("MovableTextEffect");
    registry.Component<CoinMove>("CoinMove");
    registry.Component<SpecialReward>("SpecialReward");
    registry.Component<BuyInGameListener>("BuyInGameListener");
    registry.Component<NoCoinMenu>("NoCoinMenu");
}

int CheckEconomyContent(Engine& /*engine*/) { return 0; }
