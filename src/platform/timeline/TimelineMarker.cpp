/*
 * Binds a marker's members to their field names; `operation` and `argument` are the two parts that
 * Call() combines into a NamedCall.
 */
#include "platform/timeline/TimelineMarker.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void TimelineMarker::Describe(TypeBuilder<TimelineMarker>& type) {
    type.Field("time", &TimelineMarker::time)
        .Field("operation", &TimelineMarker::operation)
        .Field("argument", &TimelineMarker::argument);
}
