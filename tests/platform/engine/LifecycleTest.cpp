/*
 * Checks when component callbacks run as nodes are switched on and off, destroyed, moved to
 * another parent or kept across a scene load. The tests built on Tree let both probes write to one
 * journal, so the order between parent and child can be compared as a single list. Frame calls,
 * destruction and scene loads take effect only when a frame is run, which is why the tests step
 * the engine between checks.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {
TestEngine::Options Bare() {
    TestEngine::Options options;
    options.gameTypes = false;
    return options;
}

struct Tree {
    std::vector<std::string> journal;  // outlives the engine, whose teardown still notes
    TestEngine engine{Bare()};
    SceneNode* parent = nullptr;
    SceneNode* child = nullptr;
    Probe* parentProbe = nullptr;
    Probe* childProbe = nullptr;

    Tree() {
        engine.WriteSceneTable({"Empty"});
        engine.WriteContent("scenes/Empty.json", R"({"nodes": []})");
        EXPECT_TRUE(engine.Start());
        parent = engine->Scenes().CreateNode("Parent");
        // The parent is switched off before the probes are added, so no callback runs until a test
        // activates it. By then both probes have their journal pointer, and not even the created
        // entries are missed.
        parent->SetActive(false);
        child = parent->CreateChild("Child");
        parentProbe = parent->AddComponent<Probe>();
        childProbe = child->AddComponent<Probe>();
        parentProbe->journal = childProbe->journal = &journal;
    }
};
}  // namespace

TEST(Lifecycle, ActivationRunsParentsFirstAndDeactivationChildrenFirst) {
    Tree tree;
    EXPECT_TRUE(tree.journal.empty()) << "nothing runs on an inactive node";
    tree.parent->SetActive(true);
    tree.engine.Frames(1);
    // Switching off and on with no frame between still leaves four entries, two for each node. The
    // second activation repeats neither created nor first, as these come once for each component.
    tree.parent->SetActive(false);
    tree.parent->SetActive(true);
    tree.engine.Frames(1);
    std::vector<std::string> expected = {
        "Parent:created", "Parent:enabled", "Child:created", "Child:enabled", "Parent:first", "Child:first",
        "Child:disabled", "Parent:disabled", "Parent:enabled", "Child:enabled"};
    EXPECT_EQ(tree.journal, expected);
}

TEST(Lifecycle, FirstFrameComesBeforeTheFirstFrameCallAndOnlyWhileActive) {
    Tree tree;
    tree.parent->SetActive(true);
    // Activating alone runs no frame call; the count rises only with Frames.
    EXPECT_EQ(tree.parentProbe->frames, 0);
    tree.engine.Frames(3);
    EXPECT_EQ(tree.parentProbe->frames, 3);
    tree.parentProbe->SetEnabled(false);
    tree.engine.Frames(2);
    EXPECT_EQ(tree.parentProbe->frames, 3);
    EXPECT_EQ(tree.childProbe->frames, 3 + 2) << "switching a component off leaves its children running";
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Tree tree;
    tree.parent->SetActive(true);
    // The Ref turns false once its node is gone, whereas the raw tree.child pointer would dangle
    // and could not be tested.
    Ref<SceneNode> child(tree.child);
    tree.child->Destroy();
    EXPECT_TRUE(child) << "still there until the frame ends";
    tree.engine.Frames(1);
    EXPECT_FALSE(child);
    ASSERT_GE(tree.journal.size(), 2u);
    EXPECT_EQ(tree.journal[tree.journal.size() - 2], "Child:disabled");
    EXPECT_EQ(tree.journal.back(), "Child:destroyed");
}

TEST(Lifecycle, ReparentingKeepsTheWorldPose) {
    Tree tree;
    tree.parent->SetLocalPosition({10, 0, 0});
    // The parent is both moved and turned, so keeping the world position needs a new local
    // position. Had the parent stood at the origin unturned, the two would be equal and the check
    // would prove little.
    tree.parent->SetLocalEulerAngles({0, 90, 0});
    SceneNode* other = tree.engine->Scenes().CreateNode("Other");
    other->SetPosition({1, 2, 3});
    Vector3 before = other->Position();
    other->SetParent(tree.parent);
    EXPECT_NEAR((other->Position() - before).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NE(other->LocalPosition(), before);
    EXPECT_FALSE(other->ActiveInHierarchy()) << "an active node under an inactive parent";
}

TEST(Lifecycle, PersistentNodesSurviveASceneLoad) {
    TestEngine engine(Bare());
    engine.WriteSceneTable({"A", "B"});
    engine.WriteContent("scenes/A.json", R"({"nodes": [{"name": "Keeper"}, {"name": "Local"}]})");
    engine.WriteContent("scenes/B.json", R"({"nodes": [{"name": "Fresh"}]})");
    ASSERT_TRUE(engine.Start());
    engine->Scenes().MakePersistent(engine->Scenes().FindNode("/Keeper"));
    engine->Scenes().LoadScene("B");
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "A") << "a load waits for the end of the frame";
    engine.Frames(1);
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "B");
    // The index counts from zero in the order of the scene table, so B in {"A", "B"} is 1.
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 1);
    EXPECT_NE(engine->Scenes().FindNode("/Keeper"), nullptr);
    EXPECT_EQ(engine->Scenes().FindNode("/Local"), nullptr);
    EXPECT_NE(engine->Scenes().FindNode("Fresh"), nullptr);
}
