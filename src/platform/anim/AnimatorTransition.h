#pragma once
// A move from one state ("Any" for every state) to another, taken when its trigger is set, or, for a
// transition without a trigger, when the source state's normalised time reaches `exitTime`.
// `duration` seconds of cross-fade; 0 switches at once.
#include <string>

template <class T> class TypeBuilder;

struct AnimatorTransition {
    static constexpr const char* AnyState = "Any";

    std::string from;
    std::string to;
    std::string trigger;
    float duration = 0;
    float exitTime = 1.0f;

    static void Describe(TypeBuilder<AnimatorTransition>& type);
};
