/*
 * Builds a running engine around a single scene for the UI tests: the counter type is registered
 * first so that the JSON can name it, and components are then fetched by node path.
 */
#pragma once
// A small test-only component whose operation counts calls, and a helper that starts a TestEngine
// on one scene written from JSON nodes.
#include <memory>
#include <string>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEngine.h"

class CallCounter : public Component {
public:
    int calls = 0;
    int lastArg = 0;
    void Count() { ++calls; }
    void CountWith(int arg) {
        ++calls;
        lastArg = arg;
    }
    // These names are what "op" refers to in the scenes' authored calls.
    static void Describe(TypeBuilder<CallCounter>& type) {
        type.Op("Count", &CallCounter::Count).Op("CountWith", &CallCounter::CountWith);
    }
};

inline std::unique_ptr<TestEngine> StartUiScene(const std::string& nodesJson) {
    TestEngine::Options options;
    options.gameTypes = false;
    auto engine = std::make_unique<TestEngine>(options);
    engine->Get().GetRegistry().Component<CallCounter>("CallCounter");
    engine->WriteSceneTable({"Ui"});
    // The text is inserted as the value of "nodes", so it must be a JSON array.
    engine->WriteContent("scenes/Ui.json", "{\"nodes\": " + nodesJson + "}");
    // Callers have to check for null before they use the engine.
    if (!engine->Start()) return nullptr;
    return engine;
}

template <class T>
T* Find(TestEngine& engine, const std::string& path) {
    SceneNode* node = engine->Scenes().FindNode(path);
    // A path that doesn't exist gives null instead of a crash here.
    return node ? node->GetComponent<T>() : nullptr;
}
