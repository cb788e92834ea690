#pragma once
// A stretch of a track: activation tracks keep their node active from `start` to `end`; animation
// tracks make the bound animator play `state` at `start`.
#include <string>

template <class T> class TypeBuilder;

struct TimelineClip {
    float start = 0;
    float end = 0;
    std::string state;

    static void Describe(TypeBuilder<TimelineClip>& type);
};
