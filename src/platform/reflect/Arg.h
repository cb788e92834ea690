#pragma once
// The one argument an operation called by name may take.
#include <string>
#include <variant>

class SceneNode;
class DataAsset;

enum class ArgKind { None, Bool, Int, Float, String, Node, Asset };

using Arg = std::variant<std::monostate, bool, int, float, std::string, SceneNode*, DataAsset*>;

const char* ArgKindName(ArgKind kind);
ArgKind KindOf(const Arg& arg);
