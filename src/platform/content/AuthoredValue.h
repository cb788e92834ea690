#pragma once
// One authored value handed to a field reader. Types and their headers name it without seeing the
// JSON library; only content and the field readers' own files look inside.
#include <nlohmann/json.hpp>

struct AuthoredValue {
    const nlohmann::json& json;
};
