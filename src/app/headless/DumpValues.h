#pragma once
// How dumps write measured numbers: to a thousandth, so float noise never shows and dumps compare.
#include <cmath>

#include "platform/scene/SceneNode.h"

class DumpValues {
public:
    static bool Shown(const SceneNode* node) { return node && node->ActiveInHierarchy(); }
    static double Rounded(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }
};
