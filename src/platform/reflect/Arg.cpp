/*
 * Names and prints the argument of an operation called by name. KindOf turns the variant into an
 * ArgKind, and ArgText switches on that kind before it unpacks the value.
 */
#include "platform/reflect/Arg.h"

#include "platform/content/DataAsset.h"
#include "platform/scene/SceneNode.h"

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Node: return "node";
        case ArgKind::Asset: return "asset";
    }
    return "?";
}

// Relies on ArgKind listing its values in the order of Arg's alternatives: float has index 3 and
// ArgKind::Float is 3. A change to one list needs the same change in the other.
ArgKind KindOf(const Arg& arg) { return static_cast<ArgKind>(arg.index()); }

std::string ArgText(const Arg& arg) {
    switch (KindOf(arg)) {
        case ArgKind::None: return "";
        case ArgKind::Bool: return std::get<bool>(arg) ? "true" : "false";
        case ArgKind::Int: return std::to_string(std::get<int>(arg));
        // to_string writes six decimals, so 1.5 becomes "1.500000".
        case ArgKind::Float: return std::to_string(std::get<float>(arg));
        case ArgKind::String: return std::get<std::string>(arg);
        case ArgKind::Node: {
            SceneNode* node = std::get<SceneNode*>(arg);
            return node ? node->Path() : "null";
        }
        case ArgKind::Asset: {
            DataAsset* asset = std::get<DataAsset*>(arg);
            return asset ? asset->Id() : "null";
        }
    }
    return "";
}
