#pragma once
// A signal on a track: the operation is called by name on the bound node's components when the
// playhead reaches `time` (seconds).
#include <string>

#include "platform/anim/CallArgument.h"
#include "platform/reflect/NamedCall.h"

template <class T> class TypeBuilder;

struct TimelineMarker {
    float time = 0;
    std::string operation;
    CallArgument argument;

    NamedCall Call() const { return {"", operation, argument.Value()}; }  // a message to the bound node

    static void Describe(TypeBuilder<TimelineMarker>& type);
};
