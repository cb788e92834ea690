/*
 * Translates between HumanBone values, their names and the skeleton joints they follow, using two
 * tables indexed by the enum's value.
 */
#include "platform/anim/HumanBone.h"

namespace {
// Both tables must keep the order of HumanBone, since the enum value is the index.
constexpr const char* Names[HumanBoneCount] = {"LeftHand", "RightHand", "Spine", "Head", "LeftElbow", "RightElbow"};
constexpr const char* Joints[HumanBoneCount] = {"LeftHand", "RightHand", "Spine", "Head", "LeftLowerArm", "RightLowerArm"};
}

const char* HumanBoneName(HumanBone bone) {
    int index = static_cast<int>(bone);
    // A value cast from outside the enum's range gives an empty string, not null.
    return index >= 0 && index < HumanBoneCount ? Names[index] : "";
}

const char* HumanBoneJoint(HumanBone bone) {
    int index = static_cast<int>(bone);
    return index >= 0 && index < HumanBoneCount ? Joints[index] : "";
}

// Exact, case-sensitive match; a joint name such as "LeftLowerArm" is no bone name and gives
// nullopt.
std::optional<HumanBone> HumanBoneFromName(std::string_view name) {
    for (int i = 0; i < HumanBoneCount; ++i) {
        if (name == Names[i]) return static_cast<HumanBone>(i);
    }
    return std::nullopt;
}
