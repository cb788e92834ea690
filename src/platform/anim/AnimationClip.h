#pragma once
// A keyframed clip: per joint, keys of translation, rotation or scale over time, sampled onto a
// pose. Channels the clip does not key leave the pose as it was.
#include <string>
#include <vector>

#include "platform/anim/JointPose.h"

class AnimationClip {
public:
    enum class Path { Translation, Rotation, Scale };
    struct Channel {
        int joint = 0;
        Path path = Path::Rotation;
        bool step = false;          // hold each key until the next instead of interpolating
        std::vector<float> times;   // ascending seconds
        std::vector<float> values;  // 3 floats a key (4 for rotations: x, y, z, w)
    };

    std::string name;
    float duration = 0.0f;
    std::vector<Channel> channels;

    // Writes the clip at `time` seconds (clamped to its keys) into `pose`.
    void Sample(float time, std::vector<JointPose>& pose) const;
};
