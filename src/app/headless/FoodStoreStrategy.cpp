#include "app/headless/FoodStoreStrategy.h"

#include "platform/content/FieldCodec.h"

#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"

bool FoodStoreStrategy::Step(BotTurn& turn) {
    if (!turn.eyes.MenuShown("GamePlayStore")) return false;
    nlohmann::ordered_json store = turn.eyes.Field("foodStore");
    if (!store.is_object()) return true;
    turn.hands.Rest();
    for (const auto& entry : store["list"]) {
        if (entry.value("purchased", false)) continue;
        if (SceneNode* slot = turn.eyes.PressableLabelled(entry.value("item", ""))) {
            turn.hands.Tap(*slot);
            return true;
        }
    }
    return true;  // everything is bought: the store closes by itself
}
