/*
 * Registers the food list under the name foodsList for reflection.
 */
#include "economy/GamePlayStoreInventory.h"

#include "platform/content/FieldCodec.h"

void GamePlayStoreInventory::Describe(TypeBuilder<GamePlayStoreInventory>& type) {
    type.Field("foodsList", &GamePlayStoreInventory::foodsList);
}
