#include "platform/reflect/NamedCall.h"

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

bool ArgFits(ArgKind wanted, ArgKind given) {
    return given == wanted || (wanted == ArgKind::Float && given == ArgKind::Int);
}

namespace {
std::string ArgProblem(const std::string& typeName, const OperationInfo& operation, const Arg& argument) {
    if (ArgFits(operation.arg, KindOf(argument))) return {};
    return typeName + "." + operation.name + " takes " + ArgKindName(operation.arg) + ", not " +
           ArgKindName(KindOf(argument));
}

bool IsNamed(const TypeInfo* type, const std::string& name) {
    for (const TypeInfo* t = type; t; t = t->base) {
        if (t->name == name) return true;
    }
    return false;
}
}  // namespace

std::string NamedCall::ProblemWith(const TypeInfo* type) const {
    if (!type || type->kind != TypeInfo::Kind::Component) return "unknown component '" + component + "'";
    const OperationInfo* found = type->FindOperation(operation);
    if (!found) return "unknown operation '" + operation + "' on " + type->name;
    return ArgProblem(type->name, *found, argument);
}

std::string NamedCall::Problem(const Registry& registry) const {
    if (!component.empty()) return ProblemWith(registry.Find(component));
    std::string misfit;
    for (const TypeInfo* type : registry.All()) {
        if (type->kind != TypeInfo::Kind::Component) continue;
        const OperationInfo* found = type->FindOperation(operation);
        if (!found) continue;
        std::string problem = ArgProblem(type->name, *found, argument);
        if (problem.empty()) return {};
        if (misfit.empty()) misfit = problem;
    }
    return misfit.empty() ? "no component has an operation '" + operation + "'" : misfit;
}

std::string NamedCall::ProblemOn(const SceneNode& target) const {
    bool received = false;
    for (const auto& held : target.Components()) {
        const TypeInfo* type = held->Type();
        if (!type) continue;
        if (!component.empty() && !IsNamed(type, component)) continue;
        const OperationInfo* found = type->FindOperation(operation);
        if (!found) continue;
        received = true;
        if (std::string problem = ArgProblem(type->name, *found, argument); !problem.empty()) return problem;
        if (found->checkArgument) {
            if (std::string problem = found->checkArgument(*held, argument); !problem.empty()) return problem;
        }
    }
    if (received) return {};
    if (!component.empty()) return "node '" + target.Name() + "' has no " + component;
    return "no component of the node '" + target.Name() + "' has an operation '" + operation + "'";
}
