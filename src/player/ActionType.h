#pragma once
// The kinds of the HUD's context action button, indexing its icons.
enum class ActionType { PickUp = 0, Talk = 1, Bandage = 2, Sit = 3 };

const char* ActionTypeName(ActionType type);  // null for a value without a name
