/*
 * Checks calls by name against the registered types or a node's own components, and splits a
 * one-line call into its parts. Each check returns a message, with an empty string meaning that
 * the call fits. They share ArgProblem for the argument's kind; only ProblemAmong is given live
 * objects, so only it can judge the argument's value.
 */
#include "platform/reflect/NamedCall.h"

#include <cctype>

#include "platform/reflect/Registry.h"
#include "platform/reflect/TypeInfo.h"

bool ArgFits(ArgKind wanted, ArgKind given) {
    return given == wanted || (wanted == ArgKind::Float && given == ArgKind::Int);
}

namespace {
std::string ArgProblem(const std::string& typeName, const OperationInfo& operation, const Arg& argument) {
    if (ArgFits(operation.arg, KindOf(argument))) return {};
    return typeName + "." + operation.name + " takes " + ArgKindName(operation.arg) + ", not " +
           ArgKindName(KindOf(argument));
}

// Walks up the base types, so a call that names a base also reaches components derived from it.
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
    // A message needs just one component type that can take it; the first misfit is kept and
    // reported only if no type fits.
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

// Stricter than Problem: every receiver that has the operation must accept the argument, and the
// first refusal is returned. For a message each receiver's `type` must be non-null, as it is used
// unchecked.
std::string NamedCall::ProblemAmong(const std::vector<Receiver>& receivers, const std::string& targetName) const {
    bool received = false;
    for (const auto& [type, held] : receivers) {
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
    if (!component.empty()) return "node '" + targetName + "' has no " + component;
    return "no component of the node '" + targetName + "' has an operation '" + operation + "'";
}

namespace {
bool IsIdentifier(std::string_view text) {
    if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '_')) return false;
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}
}  // namespace

std::optional<CallLine> ParseCallLine(std::string_view line, std::string& problem) {
    std::vector<std::pair<size_t, size_t>> words;  // start, end
    for (size_t at = 0; at < line.size();) {
        while (at < line.size() && line[at] == ' ') ++at;
        size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        if (end > at) words.emplace_back(at, end);
        at = end;
    }
    // Starting at the second word keeps the target from being empty. The first later word that
    // reads as Identifier.Identifier is the call; the split is at the first dot, so `A.B.C` is
    // passed over because `B.C` is no identifier.
    for (size_t w = 1; w < words.size(); ++w) {
        std::string_view word = line.substr(words[w].first, words[w].second - words[w].first);
        size_t dot = word.find('.');
        if (dot == std::string_view::npos || !IsIdentifier(word.substr(0, dot)) || !IsIdentifier(word.substr(dot + 1)))
            continue;
        CallLine call;
        call.target = std::string(line.substr(words[0].first, words[w - 1].second - words[0].first));
        // Drops the space after the prefix: "level: " has 7 characters, so in "level:
        // PlayArea/Door" the one at index 6 goes.
        for (const char* root : {"level: ", "self: "}) {
            if (call.target.starts_with(root)) call.target.erase(std::string_view(root).size() - 1, 1);
        }
        call.component = std::string(word.substr(0, dot));
        call.operation = std::string(word.substr(dot + 1));
        // The argument runs from the next word to the end of the last, so inner spaces survive and
        // trailing ones are dropped.
        if (w + 1 < words.size()) {
            call.argument = std::string(line.substr(words[w + 1].first, words.back().second - words[w + 1].first));
            call.hasArgument = true;
        }
        return call;
    }
    problem = "a call on one line is \"<target> <Component>.<Operation> [argument]\", not '" + std::string(line) + "'";
    return std::nullopt;
}
