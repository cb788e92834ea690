#pragma once
// One message of a MessageBehaviour: the operation to call on the animated object and its argument.
#include <string>

#include "platform/reflect/NamedCall.h"
#include "platform/reflect/Registry.h"
#include "player/TypeMessage.h"

struct MesssageItem {
    std::string message;
    TypeMessage typeM = TypeMessage::Void;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    float time = 0.0f;  // normalised state time of a time message
    bool sent = false;

    NamedCall Call() const;  // a message to the animated node, with the value of its type

    static void Describe(TypeBuilder<MesssageItem>& type);
};
