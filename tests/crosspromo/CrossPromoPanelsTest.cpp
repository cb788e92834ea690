/*
 * Drives the two promotion panels of a game that starts with an empty feed and no connection, so
 * what they show comes from their own backup entries. Each test builds a fresh menu, edits a
 * panel's public fields and makes it choose again, through the shared handler or by switching its
 * node off and on. The last test instead samples the tile's scale frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "crosspromo/CP_Interstitial.h"
#include "crosspromo/CP_Single.h"
#include "crosspromo/CrossPromoFeed.h"
#include "platform/scene/SceneManager.h"

namespace {

// The bundled game, offline, on the main menu.
struct Menu : CrossPromoFeed {
    Menu() {
        Start(R"({"cp": []})", false);
        engine.Seconds(4);
    }
    SceneNode& PanelNode() { return *engine->Scenes().FindNode("/CrossPromo/CPInterstitial"); }
    CP_Interstitial& Panel() { return *PanelNode().GetComponent<CP_Interstitial>(); }
    CP_Single& Tile() { return *engine->Scenes().FindNode("CPTile")->GetComponent<CP_Single>(); }
    // Switching a node off and on makes its panel choose an entry again, so fields must be edited
    // before this call.
    void Reactivate(SceneNode& node) {
        node.SetActive(false);
        node.SetActive(true);
    }
};

TEST(CrossPromoPanels, WithOnlyThisGameToFallBackOnBothPanelsSwitchThemselvesOff) {
    Menu menu;
    const std::string running = menu.engine->App().Identifier();
    // Every backup entry now names the running game itself, which leaves neither panel anything
    // else to offer.
    for (auto& entry : menu.Panel().backupCP) entry.bundleID = running;
    for (auto& entry : menu.Tile().backupCP) entry.bundleID = running;
    CPHandler::Instance->ShowInterstitialCP();
    EXPECT_FALSE(menu.PanelNode().ActiveSelf());
    EXPECT_EQ(menu.engine->GetClock().TimeScale(), 1.0f) << "time runs again";
    SceneNode& tile = menu.Tile().Node();
    menu.Reactivate(tile);
    EXPECT_FALSE(tile.ActiveSelf());
    EXPECT_TRUE(menu.engine.Logged("Backup CP"));
}

TEST(CrossPromoPanels, ATileSetToLargeShowsTheLargePictureOfItsEntry) {
    Menu menu;
    // The flag is set before the tile is reactivated; the bundle ID it then holds leads back to
    // the entry whose picture and name must be on show.
    for (bool small : {true, false}) {
        CP_Single& tile = menu.Tile();
        tile.isSmallCP = small;
        menu.Reactivate(tile.Node());
        auto chosen = std::find_if(tile.backupCP.begin(), tile.backupCP.end(),
                                   [&](const CPDownloadData& entry) { return entry.bundleID == tile._bundleID; });
        ASSERT_NE(chosen, tile.backupCP.end());
        EXPECT_EQ(tile.cpImage->GetSprite(), (small ? chosen->smallCP : chosen->largeCP).Get());
        EXPECT_EQ(tile.gameNameText->Text(), chosen->gameName);
    }
}

TEST(CrossPromoPanels, ATilePulsesBetweenItsScaleAndTwoTenthsMore) {
    Menu menu;
    CP_Single& tile = menu.Tile();
    SceneNode& pulsing = tile.ad->Node();
    float low = 10, high = 0;
    for (int frame = 0; frame < 30; ++frame) {
        menu.engine.Frames(1);
        const Vector3& scale = pulsing.LocalScale();
        low = std::min(low, scale.x), high = std::max(high, scale.x);
        EXPECT_FLOAT_EQ(scale.x, scale.y);
        EXPECT_FLOAT_EQ(scale.z, 1.0f);
    }
    // Physics steps sample the 0.1 s pulse at a few points only.
    EXPECT_GE(low, 1.0f - 1e-5f);
    // Together the bounds allow 1.0 to 1.2, and the next check wants over half of that 0.2 range
    // seen.
    EXPECT_LE(high, 1.2f + 1e-5f);
    EXPECT_GT(high - low, 0.1f);

    // One frame runs before the reference is read, so only the ten frames after it must leave the
    // scale untouched.
    menu.engine->GetClock().SetTimeScale(0);
    menu.engine.Frames(1);
    Vector3 held = pulsing.LocalScale();
    menu.engine.Frames(10);
    EXPECT_EQ(pulsing.LocalScale().x, held.x) << "the pulse stands still while time is stopped";
}

}  // namespace
