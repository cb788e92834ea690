/*
 * Looks types up and runs their operations by name. CallByName finds the operation through the
 * component's own type, fits the argument to the declared kind and only then invokes the stored
 * closure. SendMessage selects the components of a node that have the operation and passes each to
 * CallByName.
 */
#include "platform/reflect/Registry.h"

#include "platform/engine/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::All() const {
    std::vector<const TypeInfo*> all;
    // The map is ordered, so the result is sorted by type name.
    for (auto& [name, info] : _byName) all.push_back(info.get());
    return all;
}

namespace {
// Ints widen to floats, as authored numbers are written without a decimal point.
bool Fit(ArgKind wanted, const Arg& arg, Arg& fitted) {
    ArgKind given = KindOf(arg);
    if (given == wanted) {
        fitted = arg;
        return true;
    }
    // An int 3 for a float operation arrives as 3.0f. No other conversion exists: a float is
    // refused where an int is wanted.
    if (wanted == ArgKind::Float && given == ArgKind::Int) {
        fitted = static_cast<float>(std::get<int>(arg));
        return true;
    }
    return false;
}
}  // namespace

bool Registry::CallByName(::Component& target, std::string_view operation, const Arg& arg) {
    const TypeInfo* type = target.Type();
    // A component without type information is treated like one that lacks the operation, so both
    // end in the same error.
    const OperationInfo* op = type ? type->FindOperation(operation) : nullptr;
    if (!op) {
        Debug::LogError("No operation '" + std::string(operation) + "' on " + target.TypeName() + " of " +
                        target.Node().Path());
        return false;
    }
    Arg fitted;
    // This check is what lets the closure unpack the variant without testing it: std::get throws
    // on the wrong alternative.
    if (!Fit(op->arg, arg, fitted)) {
        Debug::LogError("Operation " + target.TypeName() + "." + op->name + " takes " + ArgKindName(op->arg) +
                        ", not " + ArgKindName(KindOf(arg)));
        return false;
    }
    op->call(target, fitted);
    return true;
}

bool Registry::SendMessage(SceneNode& node, std::string_view operation, const Arg& arg) {
    // Gathered before any call, so an operation that changes the node's component list cannot
    // upset the loop over it.
    std::vector<::Component*> targets;
    for (auto& component : node.Components()) {
        if (component->Type() && component->Type()->FindOperation(operation)) targets.push_back(component.get());
    }
    Ref<SceneNode> guard(&node);
    for (::Component* component : targets) CallByName(*component, operation, arg);
    // Tells whether the operation was found, not whether it ran: a misfitting argument logs an
    // error and still gives true.
    return !targets.empty();
}
