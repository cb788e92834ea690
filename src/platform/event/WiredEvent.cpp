/*
 * Turns authored JSON into wired calls and runs them. Read takes a list of objects or one-line
 * strings, brings both to the object form, checks the component, operation and argument, and adds
 * a WiredCall. The nodes and assets it names are looked up in a deferred step, which completes
 * that call in place. Invoke runs the wired calls in order, then raises the listeners. A faulty
 * entry is reported and does not keep the others from loading.
 */
#include "platform/event/WiredEvent.h"

#include "platform/content/DataAsset.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

void WiredEvent::Invoke() const {
    // Works on a copy, since an operation may change this event's calls while the loop runs.
    auto calls = _calls;
    for (const WiredCall& call : calls) {
        // A target that loading could not resolve reads as null, and its call is skipped without a
        // message.
        SceneNode* target = call.target.Get();
        if (!target || !call.operation) continue;
        // The component is looked up by type at each Invoke, so a call holds no pointer to a
        // component that may have gone.
        Component* component = target->FindComponent(call.type);
        if (!component) continue;
        Arg arg = call.arg;
        // For nodes and assets call.arg only tells the kind; the object itself is in argObject. If
        // that is empty, the operation gets a null pointer of the right type.
        if (KindOf(arg) == ArgKind::Node) {
            arg = static_cast<SceneNode*>(call.argObject.Get());
        } else if (KindOf(arg) == ArgKind::Asset) {
            arg = static_cast<DataAsset*>(call.argObject.Get());
        }
        call.operation->call(*component, arg);
    }
    _listeners.Raise();
}

#include <nlohmann/json.hpp>

#include "platform/content/FieldCodec.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/NamedCall.h"

namespace {
bool ArgFromJson(const nlohmann::json& value, ArgKind kind, Arg& arg) {
    // Returns false when the JSON does not fit the kind. With None, only null fits, so a
    // superfluous argument is refused.
    switch (kind) {
        case ArgKind::None: return value.is_null();
        case ArgKind::Bool:
            if (!value.is_boolean()) return false;
            arg = value.get<bool>();
            return true;
        case ArgKind::Int: {
            int number = 0;
            if (!JsonReader::ToInt(value, number)) return false;
            arg = number;
            return true;
        }
        case ArgKind::Float: {
            float number = 0;
            if (!JsonReader::ToFloat(value, number)) return false;
            arg = number;
            return true;
        }
        case ArgKind::String:
            if (!value.is_string()) return false;
            arg = value.get<std::string>();
            return true;
        case ArgKind::Node:
            if (!value.is_string() && !value.is_null()) return false;
            // A typed null fixes the kind now; the path is resolved later, in the deferred step of
            // Read.
            arg = static_cast<SceneNode*>(nullptr);
            return true;
        case ArgKind::Asset:
            if (!value.is_string() && !value.is_null()) return false;
            arg = static_cast<DataAsset*>(nullptr);
            return true;
    }
    return false;
}
// The one-line form turned into the object form, its argument read as the operation takes it.
bool FromCallLine(nlohmann::json& entry, LoadContext& context) {
    std::string problem;
    std::optional<CallLine> line = ParseCallLine(entry.get<std::string>(), problem);
    if (!line) {
        context.Error(problem);
        return false;
    }
    nlohmann::json call = {{"target", line->target}, {"component", line->component}, {"op", line->operation}};
    // The type is needed here to know how to read the argument's text. If the type or operation is
    // unknown, the argument is left out and Read reports the unknown name.
    const TypeInfo* type = context.FindType(line->component);
    const OperationInfo* operation =
        type && type->kind == TypeInfo::Kind::Component ? type->FindOperation(line->operation) : nullptr;
    if (operation && line->hasArgument) {
        switch (operation->arg) {
            case ArgKind::None: call["arg"] = line->argument; break;  // reported as an argument too many
            case ArgKind::Bool:
            case ArgKind::Int:
            case ArgKind::Float: {
                // Parsing without exceptions: the text 5 becomes a number, while abc is discarded
                // and kept as a string, which ArgFromJson then refuses with a proper message.
                nlohmann::json parsed = nlohmann::json::parse(line->argument, nullptr, false);
                call["arg"] = parsed.is_discarded() ? nlohmann::json(line->argument) : parsed;
                break;
            }
            case ArgKind::Node:
            case ArgKind::Asset:
                // The bare word null means no object here, whereas for a String operation it stays
                // ordinary text.
                call["arg"] = line->argument == "null" ? nlohmann::json() : nlohmann::json(line->argument);
                break;
            case ArgKind::String: call["arg"] = line->argument; break;
        }
    }
    entry = std::move(call);
    return true;
}
}  // namespace

void FieldCodec<WiredEvent>::Read(const AuthoredValue& authored, WiredEvent& out, LoadContext& context) {
    const nlohmann::json& value = authored.json;
    if (!value.is_array()) return context.Error("expected a list of calls, got " + JsonKind(value));
    // Each entry extends the field name for its messages, such as onClick[2]; the plain name is
    // put back after the loop.
    std::string field = context.field;
    for (size_t i = 0; i < value.size(); ++i) {
        context.field = field + "[" + std::to_string(i) + "]";
        // A copy, because FromCallLine rewrites the entry and the authored value is const.
        nlohmann::json entry = value[i];
        if (entry.is_string() && !FromCallLine(entry, context)) continue;
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("component") || !entry.contains("op")) {
            context.Error("a call needs \"target\", \"component\" and \"op\"");
            continue;
        }
        if (!entry["target"].is_string() || !entry["component"].is_string() || !entry["op"].is_string()) {
            context.Error("\"target\", \"component\" and \"op\" must be strings");
            continue;
        }
        NamedCall named{entry["component"].get<std::string>(), entry["op"].get<std::string>(), {}};
        const std::string& typeName = named.component;
        const std::string& opName = named.operation;
        const TypeInfo* type = context.FindType(typeName);
        const OperationInfo* operation =
            type && type->kind == TypeInfo::Kind::Component ? type->FindOperation(opName) : nullptr;
        if (!operation) {
            context.Error(named.ProblemWith(type));
            continue;
        }
        WiredCall call;
        call.type = type;
        call.operation = operation;
        // A missing argument counts as null, which suits an operation without one, or one taking a
        // node or asset, but not a Bool or String.
        nlohmann::json argJson = entry.contains("arg") ? entry["arg"] : nlohmann::json();
        if (!ArgFromJson(argJson, operation->arg, call.arg)) {
            context.Error(typeName + "." + opName + " takes " + ArgKindName(operation->arg) + ", got " +
                          JsonKind(argJson));
            continue;
        }
        named.argument = call.arg;
        out.AddCall(std::move(call));
        // An index, as adding further calls may move the earlier ones. It can differ from i: if
        // entry 0 was refused, entry 1 becomes call 0.
        size_t index = out.Calls().size() - 1;
        // Taken now, because the context's field and current node may have changed when the
        // deferred step runs.
        std::string where = context.Where();
        std::string targetPath = entry["target"].get<std::string>();
        SceneNode* from = context.CurrentNode();
        WiredEvent* event = &out;
        // Waits because the target may be a node that is not loaded yet. The event and the context
        // are held by address, so both must stay in place until this has run.
        context.Defer([event, index, where, targetPath, from, argJson, named, &context] {
            const std::string& typeName = named.component;
            WiredCall& call = event->EditCall(index);
            // Leaves the target unset and reports nothing, so Invoke will skip this call.
            if (context.Unverifiable(targetPath)) return;
            SceneNode* target = context.ResolveNode(targetPath, from);
            if (!target) return context.Report(where, "no node at '" + targetPath + "'");
            if (!target->FindComponent(call.type))
                return context.Report(where, "node '" + targetPath + "' has no " + typeName);
            call.target = target;
            // Only a string names an object to look up; with a null argument argObject stays
            // empty.
            if (argJson.is_string() && KindOf(call.arg) == ArgKind::Node) {
                SceneNode* node = context.ResolveNode(argJson.get<std::string>(), from);
                if (!node) return context.Report(where, "no node at '" + argJson.get<std::string>() + "'");
                call.argObject = node;
            } else if (argJson.is_string() && KindOf(call.arg) == ArgKind::Asset) {
                DataAsset* asset = context.FindAsset(argJson.get<std::string>());
                if (!asset) return context.Report(where, "no asset with the id '" + argJson.get<std::string>() + "'");
                call.argObject = asset;
            }
            // This later check only reports: the call stays wired whatever CallProblem answers.
            context.DeferCheck([named, target, where, &context] {
                if (std::string problem = target->CallProblem(named); !problem.empty()) context.Report(where, problem);
            });
        });
    }
    context.field = field;
}
