#pragma once
// Plays a TimelineAsset against the nodes below its own node, or against nodes rebound by stream
// name at run time.
//
// Contract:
// - The playhead advances by game time in OnFrame (a time scale of 0 freezes it).
// - Activation tracks: while playing, the bound node is active inside a clip and inactive outside;
//   stopping gives each node back the active flag it had before the track first drove it.
// - Animation tracks: the bound node's animator (or the first below it) plays the clip's state
//   when the playhead reaches the clip's start. Signal tracks: the marker's operation is sent by
//   name to the bound node's components when the playhead reaches it. Each clip start and marker
//   fires once per pass, in time order; those at 0 fire on the first step after Play.
// - At the end: "None" stops, "Hold" keeps the end, "Loop" starts over. Stopping (at the end, by
//   Stop or by becoming inactive) raises `stopped`, then `onStopped`.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/event/WiredEvent.h"
#include "platform/scene/Component.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineWrapMode.h"

class CutscenePlayer : public Component {
public:
    enum class PlayState { Stopped, Playing, Paused };

    Ref<TimelineAsset> timeline;
    bool playOnAwake = true;
    TimelineWrapMode wrapMode = TimelineWrapMode::None;
    WiredEvent onStopped;
    Signal<CutscenePlayer&> stopped;

    void Play();  // from the start; resumes when paused
    void Stop();
    void Pause();
    void Resume();
    double Time() const { return _time; }
    double Duration() const;
    PlayState State() const { return _state; }
    bool IsPlaying() const { return _state == PlayState::Playing; }

    // Every track of that stream drives `node` from now on (null: drives nothing).
    void SetBinding(const std::string& streamName, SceneNode* node);
    SceneNode* GetBinding(std::string_view streamName) const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<CutscenePlayer>& type);

private:
    struct Restore {
        Ref<SceneNode> node;
        bool wasActive = false;
        bool recorded = false;
    };

    SceneNode* BoundNode(const TimelineTrack& track) const;
    void ApplyActivation(double time);
    void RestoreActivation();
    bool Fire(double from, double to, bool fromInclusive);  // false when a callback changed playback
    std::string Where() const;

    PlayState _state = PlayState::Stopped;
    double _time = 0;
    bool _fromInclusive = true;
    unsigned _serial = 0;
    const TimelineAsset* _playing = nullptr;
    std::vector<Restore> _restore;  // by track
    std::map<std::string, Ref<SceneNode>, std::less<>> _bindings;
};
