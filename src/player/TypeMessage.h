#pragma once
// The argument kind of a message sent by a MessageBehaviour.
enum class TypeMessage { Void = 0, Bool = 1, Int = 2, Float = 3, String = 4 };

const char* TypeMessageName(TypeMessage type);
