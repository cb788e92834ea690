/*
 * While the store menu shows, each turn taps at most one slot, for the first unbought entry that
 * can be pressed.
 */
#include "app/headless/FoodStoreStrategy.h"

#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"

bool FoodStoreStrategy::Step(BotTurn& turn) {
    if (!turn.eyes.MenuShown("GamePlayStore")) return false;
    const std::optional<FoodStoreView> store = turn.eyes.FoodStore();
    if (!store) return true;
    turn.hands.Rest();
    for (const ShoppingEntryView& entry : store->list) {
        if (entry.purchased) continue;
        // An entry without a pressable slot is passed over, so it cannot hold up later ones.
        if (SceneNode* slot = turn.eyes.PressableLabelled(entry.item)) {
            turn.hands.Tap(*slot);
            return true;
        }
    }
    return true;  // everything is bought: the store closes by itself
}
