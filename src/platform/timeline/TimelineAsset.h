#pragma once
// An authored cut-scene: its tracks and how long it lasts (the end of its last track when
// `duration` is not set).
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/timeline/TimelineTrack.h"

template <class T> class TypeBuilder;

class TimelineAsset : public DataAsset {
public:
    std::vector<TimelineTrack> tracks;
    float duration = 0;

    float Duration() const;

    static void Describe(TypeBuilder<TimelineAsset>& type);
};
