#pragma once
// A character as its animator left it this frame, for whoever draws it: the model, each joint's
// skin matrix (model space after blending and IK, times the inverse bind), the face's morph
// weights, and the accessories (hair, glasses) hanging at sockets. Model space sits at the
// animator's node; the drawer places it with that node's world matrix.
#include <array>
#include <vector>

#include "platform/anim/CharacterModel.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"

enum class FaceMorph { Happy, Sad, Talk, Blink };
inline constexpr int FaceMorphCount = 4;

struct PosedSkeleton {
    struct Attachment {
        const CharacterModel* model = nullptr;
        int joint = -1;          // socket joint of the character's skeleton
        Matrix4x4 offset;        // attachment space to socket space
        Color tint{1, 1, 1, 1};
    };

    const CharacterModel* model = nullptr;  // nothing to draw while null
    std::vector<Matrix4x4> jointModel;      // per joint, model space
    std::vector<Matrix4x4> skin;            // per joint, jointModel * inverseBind
    std::array<float, FaceMorphCount> face{};
    std::vector<Color> tints;               // per primitive of the model, in order, times its base colour; empty = as authored
    std::vector<Attachment> attachments;
};
