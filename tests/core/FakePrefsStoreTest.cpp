/*
 * Starts the bundled game on a preferences store supplied by the test, plays a few commands
 * through the headless runner, and checks traffic both ways. Saved values have to show up in the
 * dump, and the game's own writes have to arrive in the store. The list of written keys belongs to
 * the test, so it can be read apart from the store that fills it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/headless/GameCommands.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/engine/Engine.h"
#include "platform/store/MemoryPrefsStore.h"
#include "support/TestEngine.h"

namespace {

using json = nlohmann::json;

// A store of the test's own: the progress a player saved earlier, and a note of every key the game
// writes, kept by the test beyond the engine's end.
class RecordingStore : public MemoryPrefsStore {
public:
    // Keeps a reference, so the list has to outlive the store; the test declares it before the
    // engine for that reason.
    explicit RecordingStore(std::vector<std::string>& writes) : _writes(writes) {}
    // Notes the key, then stores the value through the base class so that later reads find it.
    // Only integer writes pass through here.
    void SetInt(const std::string& key, int value) override {
        _writes.push_back(key);
        MemoryPrefsStore::SetInt(key, value);
    }

private:
    std::vector<std::string>& _writes;
};

TEST(FakePrefsStore, TheGameReadsAndWritesTheStoreATestHandsIn) {
    std::vector<std::string> writes;
    TestEngine engine{TestEngine::Options{.bundledContent = true, .prefsStore = [&writes](Engine&) {
                                              auto store = std::make_unique<RecordingStore>(writes);
                                              // The qualified call skips the override, so the
                                              // seeded keys do not appear among the game's writes.
                                              store->MemoryPrefsStore::SetInt("Coins", 250);
                                              store->MemoryPrefsStore::SetInt("mode0_UnlockLevel", 3);
                                              return store;
                                          }}};
    ASSERT_TRUE(engine.Start());
    std::ostringstream out;
    HeadlessRunner runner(engine.Get(), out);
    AddGameCommands(runner);
    // The order matters: start-up gets seven seconds, the ad is closed, and only then is the
    // chapter button pressed. The zero error count below confirms that each step was accepted.
    runner.Execute("wait 7");
    runner.Execute("ad close");
    runner.Execute("click Chapter 1");
    runner.Execute("frames 2");
    json dump = json::parse(runner.Dump().dump());

    ASSERT_EQ(runner.ErrorCount(), 0) << out.str();
    // A fresh install has 1000 coins, so 250 can only have come from the seeded store.
    EXPECT_EQ(dump["coins"], 250);
    EXPECT_EQ(dump["coinsLabel"], "250") << "the wallet on screen shows the saved coins";
    EXPECT_EQ(dump["prefs"]["mode0_UnlockLevel"], 3);
    // None of these keys was seeded, so finding them proves that the game itself wrote to this
    // store.
    for (const char* key : {"SceneChangerTask", "currentPlayerNo0", "playerHairNo0"})
        EXPECT_NE(std::find(writes.begin(), writes.end(), key), writes.end()) << key << " was not written to it";
    EXPECT_FALSE(engine->Prefs().IsPersistent());
}

}  // namespace
