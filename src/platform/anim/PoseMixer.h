#pragma once
// Blends two poses of one skeleton joint by joint, as a cross-fade shows them: positions and
// scales linearly, rotations along the shortest arc. Weight 0 gives `from`, 1 gives `to`.
#include <vector>

#include "platform/anim/JointPose.h"

class PoseMixer {
public:
    static void Blend(const std::vector<JointPose>& from, const std::vector<JointPose>& to, float weight,
                      std::vector<JointPose>& out);
};
