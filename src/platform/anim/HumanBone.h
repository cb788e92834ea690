#pragma once
// The bones of a humanoid rig that game code asks the animator for, by these names.
#include <optional>
#include <string_view>

enum class HumanBone { LeftHand, RightHand, Spine, Head, LeftElbow, RightElbow };

constexpr int HumanBoneCount = 6;

const char* HumanBoneName(HumanBone bone);
// The skeleton joint a bone follows in our character models ("LeftElbow" follows "LeftLowerArm").
const char* HumanBoneJoint(HumanBone bone);
std::optional<HumanBone> HumanBoneFromName(std::string_view name);
