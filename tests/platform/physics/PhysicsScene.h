/*
 * Boots a test engine on a scene without nodes and gives physics tests a way to place nodes, reach
 * the physics world and advance time. A test builds its nodes first, calls Steps, then reads what
 * a ContactRecorder on one of those nodes has counted.
 */
#pragma once
// An engine with one empty scene for physics and kit tests, stepping one physics step per tick.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEngine.h"

class PhysicsScene {
public:
    static TestEngine::Options PlatformOnly() {
        TestEngine::Options options;
        options.gameTypes = false;
        return options;
    }
    // The scene table and the scene file are written before Start so that the engine finds a scene
    // to load. A failed start is recorded but does not stop the constructor.
    PhysicsScene() : engine(PlatformOnly()) {
        engine.WriteSceneTable({"Test"});
        engine.WriteContent("scenes/Test.json", R"({"nodes": []})");
        EXPECT_TRUE(engine.Start());
    }

    SceneNode* Node(const std::string& name, const Vector3& position = Vector3::Zero()) {
        SceneNode* node = engine->Scenes().CreateNode(name);
        node->SetPosition(position);
        return node;
    }
    PhysicsWorld& World() { return PhysicsWorld::Of(*engine); }
    // One tick of exactly one physics step.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine->Tick(Clock::FixedDeltaTime);
    }

    TestEngine engine;
};

// Counts what its node hears, by kind, with the other side's tags in order.
class ContactRecorder : public Component, public PhysicsListener {
public:
    std::map<std::string, int> counts;
    std::vector<std::string> tags;

    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(Collider& other) override { Note("CollisionEnter", other); }
    void OnCollisionStay(Collider& other) override { Note("CollisionStay", other); }
    void OnCollisionExit(Collider& other) override { Note("CollisionExit", other); }

    int Count(const std::string& kind) const {
        // Looks the kind up without inserting it, so a kind that was never heard reads as 0.
        auto it = counts.find(kind);
        return it == counts.end() ? 0 : it->second;
    }

private:
    // The six callbacks all end here, so tags holds one entry per event of any kind, and its front
    // comes from the first event.
    void Note(const std::string& kind, Collider& other) {
        ++counts[kind];
        tags.push_back(other.Tag());
    }
};
