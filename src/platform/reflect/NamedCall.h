#pragma once
// A call of a component operation by name, as content authors it and the game makes it: who takes
// it (a component type, or, for a message, every component of the target that has the operation),
// the operation and the argument passed. Wired events, animation events, cut-scene signals,
// state-behaviour messages and timed calls are all checked through this one model when their
// content loads, so a misspelt operation or an argument of the wrong kind is found before play.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Arg.h"

class Object;
class Registry;
struct TypeInfo;
struct OperationInfo;

struct NamedCall {
    std::string component;  // empty: a message
    std::string operation;
    Arg argument;

    // Why no registered component could take the call (empty when one can).
    std::string Problem(const Registry& registry) const;
    // Why `type` cannot take it: no component type, no such operation or an argument that does not fit.
    std::string ProblemWith(const TypeInfo* type) const;
    // Why none of `receivers`, the described components of the node named `targetName`, can take it,
    // including what the receiving operations check of the argument's value (empty when one can).
    struct Receiver {
        const TypeInfo* type;
        Object* target;
    };
    std::string ProblemAmong(const std::vector<Receiver>& receivers, const std::string& targetName) const;
};

// Whether an argument of kind `given` can be passed where `wanted` is taken: ints widen to floats, as
// authored numbers are often written without a decimal point.
bool ArgFits(ArgKind wanted, ArgKind given);

// A wired call written on one line: "<target> <Component>.<Operation>[ <argument>]", as in
// "level: LevelBasedParams.SetNextTask 0" or "level:PlayArea/Door TriggerZone.Open". The target may
// hold spaces ("level: PlayArea/Door" is "level:PlayArea/Door"); the argument is the rest of the line.
struct CallLine {
    std::string target, component, operation, argument;
    bool hasArgument = false;
};
// Nullopt, with `problem` set, when the line has no target or no "Component.Operation".
std::optional<CallLine> ParseCallLine(std::string_view line, std::string& problem);
