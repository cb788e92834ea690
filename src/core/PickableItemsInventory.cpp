/*
 * Registers the list of carriable items by name for content.
 */
#include "core/PickableItemsInventory.h"

#include "platform/content/FieldCodec.h"

void PickableItemsInventory::Describe(TypeBuilder<PickableItemsInventory>& type) {
    type.Field("pickableItems", &PickableItemsInventory::pickableItems);
}
