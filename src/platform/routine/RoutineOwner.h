#pragma once
// What owns routines and timed calls (a component): the scheduler hands back a routine that ran to
// its end, and makes a timed call when it falls due.
#include <cstdint>
#include <string>

#include "platform/base/Object.h"

class RoutineOwner : public Object {
public:
    virtual void ReleaseRoutine(uint32_t slot) = 0;
    virtual void RunInvoke(const std::string& operation) = 0;
};
