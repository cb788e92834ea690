/*
 * Plays short fights between a still fighter and an opponent that walks up to it, and checks
 * reach, cooldown, health bars and the defeat events. Ring builds the scene and counts the events,
 * and the tests start the fight, let simulated time pass and call Attack. The opponent begins out
 * of reach, so time must pass before a hit can land.
 */
#include <gtest/gtest.h>

#include "platform/kit/MeleeFight.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/ui/Image.h"

namespace {

// Members are initialised in the order they are declared, so scene has to stay ahead of the nodes
// made from it.
struct Ring {
    PhysicsScene scene;
    SceneNode* fighter = scene.Node("Fighter", Vector3(0, 0, 0));
    SceneNode* opponent = scene.Node("Opponent", Vector3(0, 0, 6));
    SceneNode* bars = scene.Node("Bars");
    MeleeFight* fight = nullptr;
    int won = 0, lost = 0;

    Ring() {
        fighter->SetTag("Player");
        fight = scene.Node("Fight")->AddComponent<MeleeFight>();
        fight->opponent = opponent;
        fight->fighterHealthBar = bars->AddComponent<Image>();
        fight->opponentHealthBar = scene.Node("OpponentBar")->AddComponent<Image>();
        // The listeners capture this, so a Ring must stay where it was built. Counting the calls
        // shows a second event that a flag would hide.
        fight->onOpponentDefeated.AddListener([this] { ++won; });
        fight->onFighterDefeated.AddListener([this] { ++lost; });
        scene.engine.Frames(1);
    }
    void Seconds(double seconds) { scene.engine.Seconds(seconds); }
};

TEST(MeleeFight, TheOpponentWalksUpAndOnlyHitsInReachCount) {
    Ring ring;
    ring.fight->StartFight();
    ASSERT_TRUE(ring.fight->Running());
    EXPECT_EQ(ring.fight->Fighter(), ring.fighter);  // found by its tag
    ring.fight->Attack();
    EXPECT_FLOAT_EQ(ring.fight->OpponentHealth(), 100.0f);  // out of reach
    ring.Seconds(4);
    EXPECT_LE(ring.fight->Distance(), ring.fight->reach);
    EXPECT_GT(ring.fight->Distance(), ring.fight->reach * 0.7f);  // stops just inside reach
    ring.fight->Attack();
    // One hit takes 20 of 100, which leaves the bar at 0.8. The earlier miss neither did damage
    // nor blocks this attack.
    EXPECT_FLOAT_EQ(ring.fight->OpponentHealth(), 80.0f);
    ring.fight->Attack();  // within the cooldown
    EXPECT_FLOAT_EQ(ring.fight->OpponentHealth(), 80.0f);
    EXPECT_FLOAT_EQ(ring.fight->opponentHealthBar->fillAmount, 0.8f);
}

TEST(MeleeFight, TheOpponentsDefeatEndsTheFightOnce) {
    Ring ring;
    ring.fight->StartFight();
    ring.Seconds(3);
    // Five hits of 20 use up the 100 health. The sixth attack comes after the fight has ended and
    // must not raise the event again.
    for (int i = 0; i < 6; ++i) {
        ring.fight->Attack();
        ring.Seconds(0.35);
    }
    EXPECT_EQ(ring.won, 1);
    EXPECT_FALSE(ring.fight->Running());
    ring.fight->StartFight();  // a fight that ended stays over
    EXPECT_FALSE(ring.fight->Running());
}

TEST(MeleeFight, TheFightersDefeatEndsTheFightOnce) {
    Ring other;
    other.fight->StartFight();
    // Health runs out at the 13th strike, as 12 x 8 = 96. That takes about 19.5 s plus the walk,
    // well inside 30 s, and health stops at 0 instead of going to -4.
    other.Seconds(30);  // the opponent strikes every 1.5 s for 8
    EXPECT_EQ(other.lost, 1);
    EXPECT_FLOAT_EQ(other.fight->FighterHealth(), 0.0f);
    EXPECT_FLOAT_EQ(other.fight->fighterHealthBar->fillAmount, 0.0f);
}

}  // namespace
