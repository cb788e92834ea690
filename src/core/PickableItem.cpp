/*
 * Registers an item's name and template path for reflection.
 */
#include "core/PickableItem.h"

void PickableItem::Describe(TypeBuilder<PickableItem>& type) {
    type.Field("itemName", &PickableItem::itemName).Field("itemTemplate", &PickableItem::itemTemplate);
}
