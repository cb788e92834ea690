/*
 * Turns one authored message into a named call, picking the one value field that typeM selects.
 */
#include "player/MesssageItem.h"

#include "platform/content/FieldCodec.h"

NamedCall MesssageItem::Call() const {
    switch (typeM) {
        case TypeMessage::Void: break;
        case TypeMessage::Bool: return {"", message, boolValue};
        case TypeMessage::Int: return {"", message, intValue};
        case TypeMessage::Float: return {"", message, floatValue};
        case TypeMessage::String: return {"", message, stringValue};
    }
    // Void ends here with an empty argument, as does a typeM outside the enum.
    return {"", message, {}};
}

void MesssageItem::Describe(TypeBuilder<MesssageItem>& type) {
    // The sent flag is left out because it is run-time state that MessageBehaviour resets, not
    // content.
    type.Field("message", &MesssageItem::message)
        .Field("typeM", &MesssageItem::typeM)
        .Field("boolValue", &MesssageItem::boolValue)
        .Field("intValue", &MesssageItem::intValue)
        .Field("floatValue", &MesssageItem::floatValue)
        .Field("stringValue", &MesssageItem::stringValue)
        .Field("time", &MesssageItem::time);
}
