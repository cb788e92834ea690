/*
 * Checks that the content check finds calls from controllers, timelines and wired events that
 * their target nodes cannot answer. It writes one template with a faulty node and a sound one that
 * share a controller, runs CheckAll, and compares the full set of errors. The template is not
 * placed in the scene, so the faults are found without playing anything.
 */
#include "platform/anim/AnimatorCallCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/anim/AnimatorStateListener.h"
#include "platform/content/ContentLibrary.h"
#include "platform/reflect/Registry.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {
// Fills both roles the controller asks of a node: a state listener for the Idle behaviour, and a
// component with a Step operation for the event at 0.5.
class StepTaker : public Component, public AnimatorStateListener {
public:
    void Step() {}
    // Makes Step known by name; the content refers to operations by text.
    static void Describe(TypeBuilder<StepTaker>& type) { type.Op("Step", &StepTaker::Step); }
};

// A rig whose animated node lacks what its controller calls, whose cut-scene plays a state and
// signals an operation the driven nodes do not have, and whose wired calls set a trigger and a state
// the controller does not have; "Good" has everything.
constexpr const char* Rig = R"({"name": "Rig", "components": [{"type": "CutscenePlayer", "timeline": "Show"}],
  "children": [
    {"name": "Dancer", "components": [{"type": "Animator", "controller": "Walker"}]},
    {"name": "Good", "components": [{"type": "Animator", "controller": "Walker"}, {"type": "StepTaker"}]},
    {"name": "Caller", "components": [{"type": "Probe", "onPoke": [
      {"target": "/Dancer", "component": "Animator", "op": "SetTrigger", "arg": "Wav"},
      {"target": "/Dancer", "component": "Animator", "op": "Play", "arg": "Fly"},
      {"target": "/Good", "component": "Animator", "op": "SetTrigger", "arg": "Wave"},
      {"target": "/Good", "component": "Animator", "op": "Play", "arg": "Idle"}]}]}]})";

// Dancer and Good share Walker, so Dancer's missing StepTaker gives two errors, one for the event
// and one for the behaviour, while Good gives none. The Moves track asks for a state Dance that
// Walker lacks. The Cues marker is looked up on Rig, which has no Step, but the Fine track finds
// it on Good.
constexpr const char* Assets = R"({"assets": [
  {"id": "Walker", "type": "AnimatorController", "defaultState": "Idle",
   "states": [{"name": "Idle", "behaviours": ["StepTaker"], "events": [{"time": 0.5, "operation": "Step"}]},
              {"name": "Wave"}],
   "transitions": [{"from": "Any", "to": "Wave", "trigger": "Wave"}]},
  {"id": "Show", "type": "TimelineAsset", "tracks": [
    {"streamName": "Moves", "kind": "Animation", "binding": "Dancer", "clips": [{"start": 0, "end": 1, "state": "Dance"}]},
    {"streamName": "Cues", "kind": "Signal", "binding": "", "markers": [{"time": 1, "operation": "Step"}]},
    {"streamName": "Fine", "kind": "Signal", "binding": "Good", "markers": [{"time": 1, "operation": "Step"}]}]}]})";

TEST(AnimatorCallCheck, NamesWhatTheAnimatedAndDrivenNodesLack) {
    // The game's own types are left out, so the test registers the two extra components the rig
    // uses, and does so before the engine starts.
    TestEngine engine(TestEngine::Options{.gameTypes = false});
    engine->GetRegistry().Component<Probe>("Probe");
    engine->GetRegistry().Component<StepTaker>("StepTaker");
    engine.WriteSceneTable({"Empty"});
    engine.WriteContent("scenes/Empty.json", R"({"nodes": []})");
    engine.WriteContent("templates/Rig.json", Rig);
    engine.WriteContent("assets/Rig.json", Assets);
    ASSERT_TRUE(engine.Start());
    // Nothing may be logged before the check, otherwise the comparison below would include errors
    // from elsewhere.
    ASSERT_TRUE(engine.Errors().empty()) << engine.Errors().front();

    // Two errors from Dancer's controller, two from the timeline and two from the Caller's first
    // two wired calls make 6. Its last two calls name a trigger and a state that Walker has, so
    // they add nothing.
    EXPECT_EQ(engine->Content().CheckAll(), 6);
    std::vector<std::string> errors = engine.Errors();
    std::vector<std::string> expected = {
        "templates/Rig.json: node /Rig/Dancer: component Animator: field controller: 'Walker' "
        "states[0].events[0].operation of state 'Idle': no component of the node 'Dancer' has an operation 'Step'",
        "templates/Rig.json: node /Rig/Dancer: component Animator: field controller: 'Walker' state 'Idle' names "
        "behaviour 'StepTaker', which is not a state listener on the node",
        "templates/Rig.json: node /Rig: component CutscenePlayer: field timeline: 'Show' track 'Moves' clips[0]: "
        "controller 'Walker' has no state 'Dance'",
        "templates/Rig.json: node /Rig: component CutscenePlayer: field timeline: 'Show' track 'Cues' "
        "tracks[1].markers[0].operation: no component of the node 'Rig' has an operation 'Step'",
        "templates/Rig.json: node /Rig/Caller: component Probe: field onPoke[0]: controller 'Walker' of 'Dancer' has "
        "no trigger 'Wav'",
        "templates/Rig.json: node /Rig/Caller: component Probe: field onPoke[1]: controller 'Walker' of 'Dancer' has "
        "no state 'Fly'",
    };
    // Both lists are sorted so that the order in which problems are found does not matter.
    // Comparing whole lists also catches an unexpected or repeated error.
    std::sort(errors.begin(), errors.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(errors, expected);
}
}  // namespace
