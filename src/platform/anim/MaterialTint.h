#pragma once
// The colour one material of a character model shows instead of its own (its skin, its clothes),
// authored as {"material": "Top", "color": "#C2185B"}.
#include <string>

#include "platform/math/Color.h"

template <class T> class TypeBuilder;

struct MaterialTint {
    std::string material;
    Color color{1, 1, 1, 1};

    static void Describe(TypeBuilder<MaterialTint>& type);
};
