#pragma once
// Where each humanoid bone lives below the animator's node, authored as an object
// {"LeftHand": "Hips/Spine/LeftArm/LeftHand", ...}. Unknown bone names are load errors.
#include <array>
#include <string>


#include "platform/anim/HumanBone.h"

class LoadContext;
struct AuthoredValue;
template <class T> struct FieldCodec;

class HumanBoneMap {
public:
    const std::string& PathOf(HumanBone bone) const { return _paths[static_cast<size_t>(bone)]; }
    void SetPath(HumanBone bone, std::string path) { _paths[static_cast<size_t>(bone)] = std::move(path); }

private:
    std::array<std::string, HumanBoneCount> _paths;
};

template <>
struct FieldCodec<HumanBoneMap> {
    static void Read(const AuthoredValue& authored, HumanBoneMap& out, LoadContext& context);
};
