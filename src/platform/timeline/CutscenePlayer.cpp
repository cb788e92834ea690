/*
 * Moves a playhead over a TimelineAsset, switching nodes on and off and firing clip starts and
 * markers as it passes them. Play takes hold of the asset and prepares one restore record per
 * track; each OnFrame then sets the activation for the new time before Fire runs what the step
 * crossed. Stop undoes the activation and tells the listeners. Play and Stop both change _serial,
 * which is how a step notices that a callback ended or restarted the playback it belongs to.
 */
#include "platform/timeline/CutscenePlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Runtime.h"
#include "platform/timeline/internal/TimelineCallCheck.h"

void CutscenePlayer::Describe(TypeBuilder<CutscenePlayer>& type) {
    type.Field("timeline", &CutscenePlayer::timeline)
        .Field("playOnAwake", &CutscenePlayer::playOnAwake)
        .Field("wrapMode", &CutscenePlayer::wrapMode)
        .Field("onStopped", &CutscenePlayer::onStopped)
        .Op("Play", &CutscenePlayer::Play)
        .Op("Stop", &CutscenePlayer::Stop)
        .Op("Pause", &CutscenePlayer::Pause)
        .Op("Resume", &CutscenePlayer::Resume)
        .Check(&TimelineCallCheck::CheckPlayer);
}

std::string CutscenePlayer::Where() const { return "CutscenePlayer on " + Node().Path(); }

double CutscenePlayer::Duration() const {
    // While playing or paused the asset taken by Play counts, so assigning another `timeline`
    // takes effect at the next start.
    const TimelineAsset* asset = _playing ? _playing : timeline.Get();
    return asset ? asset->Duration() : 0.0;
}

void CutscenePlayer::Play() {
    if (_state == PlayState::Paused) return Resume();
    if (_state == PlayState::Playing) return;
    TimelineAsset* asset = timeline.Get();
    if (!asset) {
        Debug::LogError(Where() + ": no timeline to play");
        return;
    }
    ++_serial;
    _playing = asset;
    _state = PlayState::Playing;
    _time = 0;
    _fromInclusive = true;
    // ApplyActivation indexes _restore by track number, so it needs one blank record per track,
    // whatever the track's kind.
    _restore.assign(asset->tracks.size(), Restore());
    for (const TimelineTrack& track : asset->tracks) {
        // Only reported, and playback goes on. A stream with an entry in _bindings is left out,
        // since null there is a valid choice.
        if (!BoundNode(track) && !_bindings.count(track.streamName))
            Debug::LogError(Where() + ": track '" + track.streamName + "' has no node at '" + track.binding + "'");
    }
    ApplyActivation(0);
}

void CutscenePlayer::Stop() {
    // A second Stop returns here, so the listeners are not told again.
    if (_state == PlayState::Stopped) return;
    ++_serial;
    RestoreActivation();
    _state = PlayState::Stopped;
    _time = 0;
    _playing = nullptr;
    // State, time and asset are reset before the listeners run, so one of them can call Play and
    // start afresh instead of hitting its early returns.
    stopped.Raise(*this);
    onStopped.Invoke();
}

void CutscenePlayer::Pause() {
    if (_state == PlayState::Playing) _state = PlayState::Paused;
}

void CutscenePlayer::Resume() {
    if (_state == PlayState::Paused) _state = PlayState::Playing;
}

void CutscenePlayer::SetBinding(const std::string& streamName, SceneNode* node) {
    const TimelineAsset* asset = _playing ? _playing : timeline.Get();
    bool known = asset && std::any_of(asset->tracks.begin(), asset->tracks.end(),
                                      [&](const TimelineTrack& track) { return track.streamName == streamName; });
    if (!known) Debug::LogWarning(Where() + ": no track with the stream name '" + streamName + "'");
    // Kept even for an unknown stream, and Stop does not clear it, so a binding made before Play
    // or for a later timeline still counts.
    _bindings[streamName] = node;
    // Brings the new node in line at once; a paused player would otherwise leave it unchanged, as
    // OnFrame does nothing then.
    if (_state != PlayState::Stopped) ApplyActivation(_time);
}

SceneNode* CutscenePlayer::GetBinding(std::string_view streamName) const {
    const TimelineAsset* asset = _playing ? _playing : timeline.Get();
    if (!asset) return nullptr;
    for (const TimelineTrack& track : asset->tracks) {
        if (track.streamName == streamName) return BoundNode(track);
    }
    return nullptr;
}

// A run-time binding wins, even a null one. Otherwise an empty path means the player's own node,
// and any other path is looked up from that node.
SceneNode* CutscenePlayer::BoundNode(const TimelineTrack& track) const {
    auto it = _bindings.find(track.streamName);
    if (it != _bindings.end()) return it->second.Get();
    if (track.binding.empty()) return &Node();
    return Node().Find(track.binding);
}

void CutscenePlayer::ApplyActivation(double time) {
    if (!_playing) return;
    for (size_t i = 0; i < _playing->tracks.size(); ++i) {
        const TimelineTrack& track = _playing->tracks[i];
        if (track.kind != TimelineTrackKind::Activation) continue;
        SceneNode* node = BoundNode(track);
        Restore& restore = _restore[i];
        if (restore.recorded && restore.node.Get() != node) {
            // Rebound while playing: the node it drove gets its own flag back.
            if (SceneNode* previous = restore.node.Get()) previous->SetActive(restore.wasActive);
            restore = Restore();
        }
        if (!node) continue;
        // Recorded before the first SetActive below; any later, wasActive would hold the
        // cut-scene's flag instead of the node's own.
        if (!restore.recorded) restore = Restore{node, node->ActiveSelf(), true};
        // The end is exclusive: a clip from 1 to 2 is on at 1 and off at 2, yet a second clip from
        // 2 to 3 keeps the node on without a gap.
        bool inside = std::any_of(track.clips.begin(), track.clips.end(), [time](const TimelineClip& clip) {
            return clip.start <= time && time < clip.end;
        });
        if (node->ActiveSelf() != inside) node->SetActive(inside);
    }
}

void CutscenePlayer::RestoreActivation() {
    // The records are moved out first, so the loop does not depend on _restore while SetActive
    // runs.
    std::vector<Restore> restore = std::move(_restore);
    _restore.clear();
    for (const Restore& entry : restore) {
        SceneNode* node = entry.node.Get();
        if (entry.recorded && node) node->SetActive(entry.wasActive);
    }
}

// Collects everything due on all tracks first, then fires it in time order.
bool CutscenePlayer::Fire(double from, double to, bool fromInclusive) {
    struct Due {
        double at;
        size_t track;
        size_t item;
    };
    const TimelineAsset* asset = _playing;
    if (!asset) return true;
    // A step from 1.0 to 1.5 takes items after 1.0 up to and including 1.5. One at exactly 1.0
    // belonged to the step before, unless fromInclusive marks the start of a pass.
    auto crossed = [&](double at) { return (at > from || (fromInclusive && at == from)) && at <= to; };
    std::vector<Due> due;
    for (size_t t = 0; t < asset->tracks.size(); ++t) {
        const TimelineTrack& track = asset->tracks[t];
        if (track.kind == TimelineTrackKind::Animation) {
            for (size_t i = 0; i < track.clips.size(); ++i) {
                if (crossed(track.clips[i].start)) due.push_back({track.clips[i].start, t, i});
            }
        } else if (track.kind == TimelineTrackKind::Signal) {
            for (size_t i = 0; i < track.markers.size(); ++i) {
                if (crossed(track.markers[i].time)) due.push_back({track.markers[i].time, t, i});
            }
        }
    }
    // Stable, so items at the same time fire in track order, then in their order within the track.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    unsigned serial = _serial;
    for (const Due& entry : due) {
        const TimelineTrack& track = asset->tracks[entry.track];
        // Looked up when the item fires, so a SetBinding made by an earlier callback of this step
        // already counts.
        SceneNode* node = BoundNode(track);
        if (!node) continue;
        if (track.kind == TimelineTrackKind::Animation) {
            Animator* animator = node->GetComponent<Animator>();
            if (!animator) animator = node->GetComponentInChildren<Animator>();
            if (!animator) {
                Debug::LogError(Where() + ": track '" + track.streamName + "' is bound to " + node->Path() +
                                ", which has no animator");
                continue;
            }
            animator->Play(track.clips[entry.item].state);
        } else {
            const TimelineMarker& marker = track.markers[entry.item];
            if (!node->SendMessage(marker.Call()))
                Debug::LogError(Where() + ": signal '" + marker.operation + "' has no receiver on " + node->Path());
        }
        // Play or Stop was called from the callback, so the remaining items belong to a playback
        // that is over. Pause leaves _serial alone, and the rest of the step still fires.
        if (_serial != serial) return false;
    }
    return true;
}

void CutscenePlayer::OnEnabled() {
    if (playOnAwake) Play();
}

void CutscenePlayer::OnDisabled() { Stop(); }

void CutscenePlayer::OnFrame() {
    if (_state != PlayState::Playing || !_playing) return;
    double duration = _playing->Duration();
    double from = _time;
    double to = from + GetRuntime().GetClock().DeltaTime();
    bool inclusive = _fromInclusive;
    // Cleared before any callback can run, so a restart from one can set it again for its own
    // first step.
    _fromInclusive = false;
    if (to < duration) {
        _time = to;
        ApplyActivation(_time);
        Fire(from, to, inclusive);
        return;
    }
    _time = duration;
    ApplyActivation(_time);
    // Going on after a restart would stop or wrap the new playback.
    if (!Fire(from, duration, inclusive)) return;
    if (wrapMode == TimelineWrapMode::None) return Stop();
    // Hold stays in the Playing state: later steps run from duration to duration and cross
    // nothing. An empty timeline leaves here too, because fmod by 0 gives no number.
    if (wrapMode == TimelineWrapMode::Hold || duration <= 0) return;
    // Loop: the rest of the step is played from the start again.
    _time = std::fmod(to - duration, duration);
    ApplyActivation(_time);
    Fire(0, _time, true);
}
