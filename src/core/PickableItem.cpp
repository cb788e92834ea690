/*
 * Registers an item's name and template path for authored content.
 */
#include "core/PickableItem.h"

#include "platform/content/FieldCodec.h"

void PickableItem::Describe(TypeBuilder<PickableItem>& type) {
    type.Field("itemName", &PickableItem::itemName).Field("itemTemplate", &PickableItem::itemTemplate);
}
