#pragma once
// One loaded model file: its skeleton (empty for hair and glasses), meshes and clips by name.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkinnedMesh.h"

class CharacterModel {
public:
    std::string path;
    Skeleton skeleton;
    std::vector<SkinnedMesh> meshes;
    std::vector<AnimationClip> clips;

    const AnimationClip* FindClip(std::string_view name) const;
};
