/*
 * Registers an item's message name, type, four typed values and time; sent is left out, being
 * run-time state that MessageBehaviour manages.
 */
#include "player/MesssageItem.h"

void MesssageItem::Describe(TypeBuilder<MesssageItem>& type) {
    type.Field("message", &MesssageItem::message)
        .Field("typeM", &MesssageItem::typeM)
        .Field("boolValue", &MesssageItem::boolValue)
        .Field("intValue", &MesssageItem::intValue)
        .Field("floatValue", &MesssageItem::floatValue)
        .Field("stringValue", &MesssageItem::stringValue)
        .Field("time", &MesssageItem::time);
}
