/*
 * Tests how EventManager's static events keep their listeners and how its raise operations reach
 * them. Listeners are either components that subscribe and unsubscribe as they are enabled and
 * disabled, or lambdas added and removed by id. The fixture starts an engine whose scene holds the
 * EventManager, since the raises go through its Instance. What the components hear gathers in one
 * shared list, in call order.
 */
#include "core/EventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEngine.h"

namespace {

// Shared by every test in the process, so SetUp empties it before each one.
std::vector<std::string> heard;

// A listener that subscribes while active, as the wardrobe components do.
class OutfitListener : public Component {
public:
    std::string name;
    // A subscription is the pair of object and method, and OnDisabled has to name the same pair to
    // end it.
    void OnEnabled() override { EventManager::OnInGameClothesRewardEvent.Subscribe(this, &OutfitListener::Rewarded); }
    // The event is static and does not belong to the node, so without this an inactive listener
    // would go on being called.
    void OnDisabled() override { EventManager::OnInGameClothesRewardEvent.Unsubscribe(this, &OutfitListener::Rewarded); }
    void Rewarded() { heard.push_back(name); }
    // Has the same signature as Rewarded but is never subscribed, which makes it a valid but wrong
    // method to unsubscribe.
    void Other() { heard.push_back(name + " other"); }
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        engine.WriteSceneTable({"Start"});
        engine.WriteContent("scenes/Start.json", R"({"nodes": [{"name": "EventManager", "components": [{"type": "EventManager"}]}]})");
        // A fatal failure here keeps the test body from running, so the tests can use Instance
        // without checking it.
        ASSERT_TRUE(engine.Start());
        ASSERT_NE(EventManager::Instance, nullptr);
    }
    OutfitListener* AddListener(const std::string& name) {
        auto* listener = engine->Scenes().CreateNode(name)->AddComponent<OutfitListener>();
        // The listener subscribes before it has a name. That is soon enough, since the name is
        // read only when an event is raised.
        listener->name = name;
        return listener;
    }
    TestEngine engine;
};

TEST_F(EventManagerTest, ListenersHearInSubscriptionOrder) {
    AddListener("wardrobe offer");
    OutfitListener* wardrobe = AddListener("player wardrobe");
    EventManager::Instance->InvokeInGameClothesRewardEvent();
    EXPECT_EQ(heard, (std::vector<std::string>{"wardrobe offer", "player wardrobe"}));

    // Deactivating the node runs OnDisabled, which drops this listener and leaves the earlier one
    // subscribed.
    wardrobe->Node().SetActive(false);
    heard.clear();
    EventManager::Instance->InvokeInGameClothesRewardEvent();
    EXPECT_EQ(heard, std::vector<std::string>{"wardrobe offer"});
}

TEST_F(EventManagerTest, UnsubscribingWhatIsNotSubscribedChangesNothing) {
    OutfitListener* offer = AddListener("offer");
    OutfitListener* stranger = AddListener("stranger");
    stranger->Node().SetActive(false);  // unsubscribes itself
    // Three near misses follow: a listener already removed, the right object with the wrong
    // method, and the right pair on another event. None of them may take away the offer's own
    // subscription.
    EventManager::OnInGameClothesRewardEvent.Unsubscribe(stranger, &OutfitListener::Rewarded);
    EventManager::OnInGameClothesRewardEvent.Unsubscribe(offer, &OutfitListener::Other);
    EventManager::OnInGameHairsRewardEvent.Unsubscribe(offer, &OutfitListener::Rewarded);
    EventManager::Instance->InvokeInGameClothesRewardEvent();
    EXPECT_EQ(heard, std::vector<std::string>{"offer"});
}

// Covers the three kinds of event: without an argument, with a string and with a bool.
TEST_F(EventManagerTest, RaisingWithNoListenerIsHarmless) {
    EventManager::Instance->InvokeInGameGlassesRewardEvent();
    EventManager::Instance->InvokeSpecialMenuEnableEvent("nobody hears this");
    EventManager::Instance->InvokeOnSaveDataOnSpinStopEvent(false);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(engine.Errors().empty());
}

// Each raise operation, called by name as content does, reaches its own event and no other.
TEST_F(EventManagerTest, EveryRaiseReachesOnlyItsOwnEvent) {
    std::vector<std::string> got;
    using E = EventManager;
    // Braced initializers are evaluated from left to right, so ids[0] to ids[6] follow the order
    // written here, which the removals at the end depend on.
    const int ids[] = {
        E::OnInGameClothesRewardEvent.Add([&] { got.push_back("clothes"); }),
        E::OnInGameHairsRewardEvent.Add([&] { got.push_back("hairs"); }),
        E::OnInGameGlassesRewardEvent.Add([&] { got.push_back("glasses"); }),
        E::OnSaveDataOnSpinStopEvent.Add([&](bool value) { got.push_back(value ? "spinStop true" : "spinStop false"); }),
        E::OnSpinGameClaimEvent.Add([&] { got.push_back("spinClaim"); }),
        E::OnSpecialMenuEnableEvent.Add([&](const std::string& text) { got.push_back("specialEnable " + text); }),
        E::OnSpecialMenuCloseEvent.Add([&] { got.push_back("specialClose"); }),
    };

    struct Case {
        const char* op;
        // Left empty for operations that take no argument.
        Arg arg;
        const char* expected;
    };
    // The bool is passed as false and the text is a whole sentence, so the expected strings show
    // that the argument arrives and not just the call.
    const Case cases[] = {
        {"InvokeInGameClothesRewardEvent", {}, "clothes"},
        {"InvokeInGameHairsRewardEvent", {}, "hairs"},
        {"InvokeInGameGlassesRewardEvent", {}, "glasses"},
        {"InvokeOnSaveDataOnSpinStopEvent", Arg(false), "spinStop false"},
        {"InvokeSpinGameClaimEvent", {}, "spinClaim"},
        {"InvokeSpecialMenuEnableEvent", Arg(std::string("Chapter 2 is open!")), "specialEnable Chapter 2 is open!"},
        {"InvokeSpecialMenuCloseEvent", {}, "specialClose"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so a list of exactly one entry proves that no other event fired.
        got.clear();
        EXPECT_TRUE(EventManager::Instance->CallByName(c.op, c.arg)) << c.op;
        EXPECT_EQ(got, std::vector<std::string>{c.expected}) << c.op;
    }
    // The lambdas hold a reference to the local list while the events are static, so one left
    // behind would write to a dead vector in a later test. The checks above are non-fatal, so
    // these lines are reached even after a failure.
    E::OnInGameClothesRewardEvent.Remove(ids[0]);
    E::OnInGameHairsRewardEvent.Remove(ids[1]);
    E::OnInGameGlassesRewardEvent.Remove(ids[2]);
    E::OnSaveDataOnSpinStopEvent.Remove(ids[3]);
    E::OnSpinGameClaimEvent.Remove(ids[4]);
    E::OnSpecialMenuEnableEvent.Remove(ids[5]);
    E::OnSpecialMenuCloseEvent.Remove(ids[6]);
}

}  // namespace
