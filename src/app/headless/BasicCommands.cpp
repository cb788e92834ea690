/*
 * Registers the basic console commands and the dump's base fields on a HeadlessRunner. Each
 * handler receives its arguments as one string, cuts it at spaces where it needs several, and
 * parses numbers through CommandNumbers. Bad input goes to Error, and the handler returns without
 * touching the engine. The longest path is `call`: it finds a node, picks a component whose
 * reflected type has the operation, converts the remaining text to that operation's argument kind
 * and invokes it.
 */
#include "app/headless/BasicCommands.h"

#include <cmath>
#include <limits>

#include "app/headless/CommandNumbers.h"
#include "app/headless/GameViewJson.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefsStore.h"

namespace {
using nlohmann::ordered_json;

// Splits at the first run of spaces: "a  b c" gives "a" and "b c". Later spaces stay in the second
// part. Text that begins with a space gives an empty first word, which Call reports as a missing
// target.
std::pair<std::string, std::string> SplitFirst(const std::string& text) {
    size_t space = text.find(' ');
    if (space == std::string::npos) return {text, ""};
    size_t rest = text.find_first_not_of(' ', space);
    return {text.substr(0, space), rest == std::string::npos ? "" : text.substr(rest)};
}

// Converts the command's text argument to what the operation takes.
bool ParseArg(HeadlessRunner& runner, ArgKind kind, const std::string& text, Arg& arg) {
    switch (kind) {
        // Stray text after an operation without an argument is refused rather than dropped.
        case ArgKind::None: return text.empty();
        case ArgKind::Bool:
            if (text != "true" && text != "false") return false;
            arg = text == "true";
            return true;
        case ArgKind::Int: {
            int value = 0;
            if (!CommandNumbers::Int(text, value)) return false;
            arg = value;
            return true;
        }
        case ArgKind::Float: {
            float value = 0;
            if (!CommandNumbers::Float(text, value)) return false;
            arg = value;
            return true;
        }
        case ArgKind::String: arg = text; return true;
        case ArgKind::Node: {
            // arg is written even when the lookup gives null; the false result is what keeps Call
            // from using it.
            SceneNode* node = runner.FindTarget(text);
            arg = node;
            return node != nullptr;
        }
        case ArgKind::Asset: {
            DataAsset* asset = runner.GetEngine().Content().FindAsset(text);
            arg = asset;
            return asset != nullptr;
        }
    }
    // Reached only by a kind without a case above; Call then reports it as a wrong argument.
    return false;
}

// Two splits take off the target and the operation, and whatever is left is the argument. A string
// argument may therefore hold spaces: "Door Rename big red" passes "big red".
void Call(HeadlessRunner& runner, const std::string& arguments) {
    auto [target, rest] = SplitFirst(arguments);
    auto [operation, argText] = SplitFirst(rest);
    if (target.empty() || operation.empty()) return runner.Error("call needs TARGET OPERATION [ARG]");
    Component* typed = nullptr;
    SceneNode* node = runner.FindTarget(target, &typed);
    if (!node) return runner.Error("call: no target '" + target + "'");
    Component* component = typed;
    // The component that the target text itself named comes first. If there is none, or its type
    // lacks the operation, the node's components are tried in order and the first one offering it
    // is used.
    if (!component || !component->Type() || !component->Type()->FindOperation(operation)) {
        component = nullptr;
        for (auto& candidate : node->Components()) {
            if (candidate->Type() && candidate->Type()->FindOperation(operation)) {
                component = candidate.get();
                break;
            }
        }
    }
    if (!component) return runner.Error("call: " + target + " has no operation '" + operation + "'");
    const OperationInfo* info = component->Type()->FindOperation(operation);
    Arg arg;
    // The conversion comes before the call, so an operation does not run on an argument of the
    // wrong kind.
    if (!ParseArg(runner, info->arg, argText, arg)) {
        return runner.Error("call: " + component->TypeName() + "." + operation + " takes " + ArgKindName(info->arg) +
                            ", not '" + argText + "'");
    }
    info->call(*component, arg);
}

// The key and the type are single words and the value is the rest of the line. A number that does
// not parse leaves the store untouched, while a string may be empty: "name string" stores "" under
// "name".
void Pref(HeadlessRunner& runner, const std::string& arguments) {
    auto [key, rest] = SplitFirst(arguments);
    auto [type, value] = SplitFirst(rest);
    PrefsStore& prefs = runner.GetEngine().Prefs();
    if (type == "int") {
        int parsed = 0;
        if (!CommandNumbers::Int(value, parsed)) return runner.Error("pref: '" + value + "' is not an int");
        prefs.SetInt(key, parsed);
    } else if (type == "float") {
        float parsed = 0;
        if (!CommandNumbers::Float(value, parsed)) return runner.Error("pref: '" + value + "' is not a float");
        prefs.SetFloat(key, parsed);
    } else if (type == "string") {
        prefs.SetString(key, value);
    } else {
        runner.Error("pref needs KEY int|float|string VALUE");
    }
}

}  // namespace

void AddBasicCommands(HeadlessRunner& runner) {
    runner.AddCommand("wait", [](HeadlessRunner& r, const std::string& args) {
        double seconds = 0;
        // Zero is accepted; a negative time is refused with the same message as unreadable text.
        if (!CommandNumbers::Double(args, seconds) || seconds < 0) return r.Error("wait needs SECONDS");
        r.RunSeconds(seconds);
    });
    runner.AddCommand("frames", [](HeadlessRunner& r, const std::string& args) {
        long count = 0;
        if (!CommandNumbers::Long(args, count, 0, std::numeric_limits<long>::max())) return r.Error("frames needs N");
        r.RunFrames(count);
    });
    runner.AddCommand("call", Call);
    runner.AddCommand("pref", Pref);
    runner.AddCommand("background", [](HeadlessRunner& r, const std::string&) { r.GetEngine().SetApplicationPaused(true); });
    runner.AddCommand("foreground", [](HeadlessRunner& r, const std::string&) { r.GetEngine().SetApplicationPaused(false); });
    // An indent of -1 keeps the whole dump on one line, and endl flushes it so that a reading
    // process gets it at once. The replace handler puts a substitute character for invalid UTF-8,
    // where the default one would throw.
    runner.AddCommand("dump", [](HeadlessRunner& r, const std::string&) { r.Out() << r.Dump().dump(-1, ' ', false, ordered_json::error_handler_t::replace) << std::endl; });
    runner.AddCommand("quit", [](HeadlessRunner& r, const std::string&) { r.RequestQuit(); });

    // Functions are registered here, not values, so the engine's state is not read at this point.
    runner.AddDumpField("t", GameViewJson::Time);
    runner.AddDumpField("scene", GameViewJson::Scene);
    runner.AddDumpField("sceneIndex", GameViewJson::SceneIndex);
    runner.AddDumpField("prefs", GameViewJson::Prefs);
    runner.AddDumpField("timeScale", GameViewJson::TimeScale);
}
