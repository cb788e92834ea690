/*
 * Registers the timeline's fields with their check and works out its length.
 */
#include "platform/timeline/TimelineAsset.h"

#include <algorithm>

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/timeline/internal/TimelineCallCheck.h"

void TimelineAsset::Describe(TypeBuilder<TimelineAsset>& type) {
    type.Field("tracks", &TimelineAsset::tracks)
        .Field("duration", &TimelineAsset::duration)
        .Check(&TimelineCallCheck::CheckTimeline);
}

float TimelineAsset::Duration() const {
    // Zero or less counts as unset; tracks ending at 3 and 5 then give 5, and no tracks give 0.
    if (duration > 0) return duration;
    float end = 0;
    for (const TimelineTrack& track : tracks) end = std::max(end, track.End());
    return end;
}
