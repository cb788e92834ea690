#pragma once
// One track of a cut-scene: its stream name (what rebinding addresses), the node it drives by
// default (a path from the player's node; empty for the player's node itself), and its clips or
// markers.
#include <string>
#include <vector>

#include "platform/timeline/TimelineClip.h"
#include "platform/timeline/TimelineMarker.h"
#include "platform/timeline/TimelineTrackKind.h"

template <class T> class TypeBuilder;

struct TimelineTrack {
    std::string streamName;
    TimelineTrackKind kind = TimelineTrackKind::Activation;
    std::string binding;
    std::vector<TimelineClip> clips;
    std::vector<TimelineMarker> markers;

    float End() const;  // the latest clip end, clip start or marker time

    static void Describe(TypeBuilder<TimelineTrack>& type);
};
