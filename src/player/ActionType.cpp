/*
 * Maps each action to its name; a value outside the enum gives null.
 */
#include "player/ActionType.h"

const char* ActionTypeName(ActionType type) {
    switch (type) {
        case ActionType::PickUp: return "PickUp";
        case ActionType::Talk: return "Talk";
        case ActionType::Bandage: return "Bandage";
        case ActionType::Sit: return "Sit";
    }
    return nullptr;
}
