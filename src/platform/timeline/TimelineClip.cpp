/*
 * Binds a clip's `start`, `end` and `state` members to the field names used for them in content.
 */
#include "platform/timeline/TimelineClip.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type) {
    type.Field("start", &TimelineClip::start).Field("end", &TimelineClip::end).Field("state", &TimelineClip::state);
}
