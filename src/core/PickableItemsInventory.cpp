/*
 * Registers the list of carryable items as a reflected field.
 */
#include "core/PickableItemsInventory.h"

void PickableItemsInventory::Describe(TypeBuilder<PickableItemsInventory>& type) {
    type.Field("pickableItems", &PickableItemsInventory::pickableItems);
}
