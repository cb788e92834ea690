/*
 * Registers the food list so that content data can fill it by name.
 */
#include "economy/GamePlayStoreInventory.h"

void GamePlayStoreInventory::Describe(TypeBuilder<GamePlayStoreInventory>& type) {
    type.Field("foodsList", &GamePlayStoreInventory::foodsList);
}
