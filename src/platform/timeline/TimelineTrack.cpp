/*
 * Registers a track's fields and works out how long the track runs from its clips and markers.
 */
#include "platform/timeline/TimelineTrack.h"

#include <algorithm>

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void TimelineTrack::Describe(TypeBuilder<TimelineTrack>& type) {
    type.Field("streamName", &TimelineTrack::streamName)
        .Field("kind", &TimelineTrack::kind)
        .Field("binding", &TimelineTrack::binding)
        .Field("clips", &TimelineTrack::clips)
        .Field("markers", &TimelineTrack::markers);
}

float TimelineTrack::End() const {
    // Starting at 0 makes an empty track end at 0 and keeps the result from being negative.
    float end = 0;
    // The start counts too: a clip with start 5 and end left at 0 gives 5.
    for (const TimelineClip& clip : clips) end = std::max({end, clip.start, clip.end});
    for (const TimelineMarker& marker : markers) end = std::max(end, marker.time);
    return end;
}
