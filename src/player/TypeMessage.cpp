/*
 * Maps a message's argument kind to its name; a value outside the enumerators falls through to
 * "Void".
 */
#include "player/TypeMessage.h"

const char* TypeMessageName(TypeMessage type) {
    switch (type) {
        case TypeMessage::Void: return "Void";
        case TypeMessage::Bool: return "Bool";
        case TypeMessage::Int: return "Int";
        case TypeMessage::Float: return "Float";
        case TypeMessage::String: return "String";
    }
    return "Void";
}
