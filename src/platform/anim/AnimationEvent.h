#pragma once
// An operation called by name on the animated node's components when a state's normalised time
// crosses `time` (0 = start, 1 = end of one pass).
#include <string>

#include "platform/anim/CallArgument.h"
#include "platform/reflect/NamedCall.h"

template <class T> class TypeBuilder;

struct AnimationEvent {
    float time = 0;
    std::string operation;
    CallArgument argument;

    NamedCall Call() const { return {"", operation, argument.Value()}; }  // a message to the node

    static void Describe(TypeBuilder<AnimationEvent>& type);
};
