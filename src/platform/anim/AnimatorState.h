#pragma once
// One named state of an animator controller: how long one pass lasts, whether it loops, its own
// speed factor, the events along its normalised time and the behaviours told of its life.
#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.h"

template <class T> class TypeBuilder;

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of one pass at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
    // Registered component types on the animator's node that implement AnimatorStateListener.
    std::vector<std::string> behaviours;

    static void Describe(TypeBuilder<AnimatorState>& type);
};
