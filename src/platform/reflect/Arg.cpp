/*
 * Names argument kinds for messages and tells which kind an Arg holds.
 */
#include "platform/reflect/Arg.h"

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

// The enum must keep the variant's order: an int sits at index 2, which is ArgKind::Int.
ArgKind KindOf(const Arg& arg) { return static_cast<ArgKind>(arg.index()); }
