/*
 * Gives tests a component whose lifecycle, operation calls and field values can be read back
 * directly. Lifecycle callbacks go through one helper into a journal the test supplies, which
 * shows their order across several nodes, while operations leave their mark in plain members.
 * Describe registers the fields and operations under string names, so they can also be reached
 * through the type registry.
 */
#pragma once
// A test component that records its notifications and counts calls of its operations.
#include <string>
#include <vector>

#include "platform/event/WiredEvent.h"
#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

class Probe : public Component {
public:
    int number = 0;
    float ratio = 0;
    std::string label;
    Ref<SceneNode> buddy;
    WiredEvent onPoke;

    // Not owned; the test's vector must outlive the probe's last callback, including the destroyed
    // one. Null turns journalling off.
    std::vector<std::string>* journal = nullptr;  // shared by the probes of one test
    int pings = 0;
    int lastInt = 0;
    std::string lastText;

    void Ping() { ++pings; }
    void SetNumber(int value) { lastInt = value; }
    void Say(const std::string& text) { lastText = text; }
    void Poke() { onPoke.Invoke(); }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    // Counted rather than journalled, so the journal holds only lifecycle changes however many
    // frames run.
    void OnFrame() override { ++frames; }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    int frames = 0;

    static void Describe(TypeBuilder<Probe>& type) {
        type.Field("number", &Probe::number)
            .Field("ratio", &Probe::ratio)
            .Field("label", &Probe::label)
            .Field("buddy", &Probe::buddy)
            .Field("onPoke", &Probe::onPoke)
            .Op("Ping", &Probe::Ping)
            .Op("SetNumber", &Probe::SetNumber)
            .Op("Say", &Probe::Say)
            .Op("Poke", &Probe::Poke);
    }

private:
    void Note(const std::string& what) {
        // A node named "Door" writes "Door:created", for example.
        if (journal) journal->push_back(Node().Name() + ":" + what);
    }
};
