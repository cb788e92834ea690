/*
 * Finds a clip by exact name; if names repeat, the first wins.
 */
#include "platform/anim/CharacterModel.h"

const AnimationClip* CharacterModel::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}
