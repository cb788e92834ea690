/*
 * Registers the cut-scene types under their names: the clip, marker and track records first, then
 * the asset built from them, then the component that plays it.
 */
#include "platform/timeline/TimelineTypes.h"

#include "platform/reflect/Registry.h"
#include "platform/timeline/CutscenePlayer.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineClip.h"
#include "platform/timeline/TimelineMarker.h"
#include "platform/timeline/TimelineTrack.h"

void RegisterTimelineTypes(Registry& registry) {
    registry.Record<TimelineClip>("TimelineClip");
    registry.Record<TimelineMarker>("TimelineMarker");
    registry.Record<TimelineTrack>("TimelineTrack");
    registry.Asset<TimelineAsset>("TimelineAsset");
    registry.Component<CutscenePlayer>("CutscenePlayer");
}
