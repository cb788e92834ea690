/*
 * Reports timeline mistakes through a LoadContext instead of leaving them to show up in playback.
 * CheckTimeline tests the marker calls against the known types alone, while CheckPlayer finds the
 * nodes one player would drive and tests the calls and animation states against those. Both set
 * context.field so that an error names its place.
 */
#include "platform/timeline/internal/TimelineCallCheck.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/NamedCall.h"
#include "platform/scene/SceneNode.h"
#include "platform/timeline/CutscenePlayer.h"
#include "platform/timeline/TimelineAsset.h"

namespace {
std::string MarkerField(size_t track, size_t marker) {
    return "tracks[" + std::to_string(track) + "].markers[" + std::to_string(marker) + "].operation";
}
}  // namespace

void TimelineCallCheck::CheckTimeline(TimelineAsset& timeline, LoadContext& context) {
    // Kept because context.field is overwritten for each marker, as in
    // ".tracks[0].markers[2].operation" after this prefix, and is put back at the end.
    const std::string asset = context.field;
    for (size_t t = 0; t < timeline.tracks.size(); ++t) {
        const TimelineTrack& track = timeline.tracks[t];
        if (track.kind != TimelineTrackKind::Signal) continue;
        for (size_t m = 0; m < track.markers.size(); ++m) {
            context.field = asset + "." + MarkerField(t, m);
            if (std::string problem = track.markers[m].Call().Problem(context.Types()); !problem.empty())
                context.Error("signal of track '" + track.streamName + "': " + problem);
        }
    }
    context.field = asset;
}

// The timeline's own problems are reported with the timeline; here, what the driven nodes lack.
void TimelineCallCheck::CheckPlayer(CutscenePlayer& player, LoadContext& context) {
    const TimelineAsset* timeline = player.timeline.Get();
    if (!timeline) return;
    context.field = "timeline";
    for (size_t t = 0; t < timeline->tracks.size(); ++t) {
        const TimelineTrack& track = timeline->tracks[t];
        const std::string place = "'" + timeline->Id() + "' track '" + track.streamName + "'";
        // The same path rule as CutscenePlayer::BoundNode, without the bindings set at run time.
        SceneNode* bound = track.binding.empty() ? &player.Node() : player.Node().Find(track.binding);
        if (track.kind == TimelineTrackKind::Signal) {
            if (!bound) {
                context.Error(place + " has no node at '" + track.binding + "'");
                continue;
            }
            for (size_t m = 0; m < track.markers.size(); ++m) {
                NamedCall call = track.markers[m].Call();
                // CheckTimeline already reports a call that is wrong in itself, so it is not
                // repeated for each player.
                if (!call.Problem(context.Types()).empty()) continue;
                if (std::string problem = bound->CallProblem(call); !problem.empty())
                    context.Error(place + " " + MarkerField(t, m) + ": " + problem);
            }
        } else if (track.kind == TimelineTrackKind::Animation && bound) {
            Animator* animator = bound->GetComponent<Animator>();
            if (!animator) animator = bound->GetComponentInChildren<Animator>(true);
            const AnimatorController* controller = animator ? animator->Controller() : nullptr;
            // Without an animator and its controller there are no states to compare the clip names
            // with.
            if (!controller) continue;
            for (size_t c = 0; c < track.clips.size(); ++c) {
                // A negative index means that the controller has no state of that name, so the
                // clip's Play would have nothing to start.
                if (controller->FindState(track.clips[c].state) < 0)
                    context.Error(place + " clips[" + std::to_string(c) + "]: controller '" + controller->Id() +
                                  "' has no state '" + track.clips[c].state + "'");
            }
        }
    }
    context.field.clear();
}
