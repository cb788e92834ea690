/*
 * Drives the wardrobe through whole headless runs: previewing, buying, running out of coins,
 * wearing the look in a level and trying an item from a pickup. Each test feeds one script to the
 * game and afterwards reads the dumps by mark, so a script's marks and the names passed to At must
 * agree. Within a script the steps build on each other, because coins, purchases and the worn look
 * carry over from one mark to the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/HeadlessRun.h"

namespace {
using json = nlohmann::json;

// A fresh install buys a hair and a dress with coins, fails to afford another, plays level 1 in that
// look and tries the hair the level's pickup offers.
const char* const Script = R"(wait 3.5
click Chapter 1
click HairsTab
click Item1
mark preview
dump
click BuyCoinsButton
click Close
mark bought
dump
click DressesTab
click Item4
click BuyCoinsButton
click Close
click Item2
click BuyCoinsButton
mark poor
dump
click Close
click Play
click Render#1
wait 10.5
click OK
wait 1
mark level
dump
walk TryPickup
axis Horizontal 0
axis Vertical 0
frames 5
mark offer
dump
wait 3.6
mark tried
dump
)";

TEST(WardrobeScenario, BoughtLookIsWornInLevelOneAndThePickupLendsAHair) {
    HeadlessRun run = HeadlessRun::Script(Script);
    EXPECT_EQ(run.status, 0) << run.errors;
    const json& preview = run.At("preview")["wardrobe"];
    EXPECT_EQ(preview["category"], 1);
    EXPECT_EQ(preview["item"], 1);
    EXPECT_EQ(preview["price"], "200");
    EXPECT_EQ(preview["buyButtons"], true);
    EXPECT_EQ(preview["locked"], json::array({1, 2, 3, 4, 5}));
    EXPECT_EQ(preview["selected"], 0);
    EXPECT_EQ(preview["look"]["hair"], 1);
    // A preview must not be saved. The default of 0 lets this pass whether the key is absent or
    // holds 0.
    EXPECT_EQ(run.At("preview")["prefs"].value("playerHairNo", 0), 0);

    const json& bought = run.At("bought");
    // The hair cost 200, so 1000 starting coins leave 800.
    EXPECT_EQ(bought["coins"], 800);
    EXPECT_EQ(bought["prefs"]["playerHairNo"], 1);
    // The first key holds the number of the worn hair, while this one has the item's number in its
    // name and marks hair 1 as bought.
    EXPECT_EQ(bought["prefs"]["playerHairNo1"], 1);
    EXPECT_EQ(bought["wardrobe"]["buyButtons"], false);

    const json& poor = run.At("poor");
    // Item4 took the remaining 800 coins, which is why the next purchase, Item2, has to fail.
    EXPECT_EQ(poor["coins"], 0);
    EXPECT_EQ(poor["prefs"]["currentPlayerNo"], 4);
    EXPECT_EQ(poor["subMenus"], json::array({"noCoins"}));
    EXPECT_FALSE(poor["prefs"].contains("currentPlayerNo2"));

    const json& level = run.At("level");
    EXPECT_EQ(level["scene"], "ClassRoom");
    // The look combines both purchases: texture 4 is the dress and hair 1 the hair, with no
    // glasses worn.
    EXPECT_EQ(level["player"]["look"], json({{"body", 1}, {"texture", 4}, {"hair", 1}, {"glasses", nullptr}}));

    const json& offer = run.At("offer")["tryPopUp"];
    EXPECT_EQ(offer["collection"], 1) << run.At("offer");
    // Hair 1 is already worn, so offering it would make the try invisible to the checks below.
    EXPECT_NE(offer["item"], 1);
    const json& tried = run.At("tried");
    EXPECT_EQ(tried["ads"]["showing"]["format"], "interstitial");
    EXPECT_EQ(tried["player"]["look"]["hair"], offer["item"]);
    // Two nulls would compare equal above, so this makes sure a hair is really worn.
    EXPECT_FALSE(tried["player"]["look"]["hair"].is_null());
    // Hairs 2 to 5 were never bought, and lending one must not record it as owned. Hair 1 is left
    // out because it was bought.
    for (int hair = 2; hair < 6; ++hair) EXPECT_FALSE(tried["prefs"].contains("playerHairNo" + std::to_string(hair)));
    EXPECT_EQ(tried["prefs"]["playerHairNo"], 1);
}

// A previewed item leaves the preview with its tab, the price speaks of the shown item only, and
// "Not Enough Coins" leads to the coins store.
TEST(WardrobeScenario, LeavingATabRestoresTheSavedLookAndNoCoinsOffersTheStore) {
    HeadlessRun run = HeadlessRun::Script(R"(wait 3.5
click Chapter 1
click HairsTab
click Item3
mark hair previewed
dump
click GlassesTab
mark glasses tab
dump
click Item2
click DressesTab
mark dresses tab
dump
click Item8
click BuyCoinsButton
mark no coins
dump
click GetCoinsButton
mark coins store
dump
)");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("hair previewed")["wardrobe"]["look"]["hair"], 3);
    EXPECT_NE(run.At("hair previewed")["wardrobe"]["price"], "");
    // The first mark follows a previewed hair and the second a previewed pair of glasses, so both
    // kinds of preview are seen to be dropped.
    for (const char* mark : {"glasses tab", "dresses tab"}) {
        const json& left = run.At(mark)["wardrobe"];
        EXPECT_EQ(left["look"]["hair"], 0) << mark;  // the saved hair is back
        EXPECT_EQ(left["look"]["glasses"], nullptr) << mark;
        EXPECT_EQ(left["price"], "") << mark;  // nothing to pay for what is shown
        EXPECT_EQ(left["buyButtons"], false) << mark;
    }
    EXPECT_EQ(run.At("no coins")["subMenus"], json::array({"noCoins"}));
    // The list holds the store alone, so the "noCoins" menu has closed and not stayed underneath.
    EXPECT_EQ(run.At("coins store")["subMenus"], json::array({"CoinsStore"}));
    // The refused purchase took nothing from the starting 1000.
    EXPECT_EQ(run.At("coins store")["coins"], 1000);
}

// A dress tried in a level gives way to one bought afterwards in the same run.
TEST(WardrobeScenario, ADressBoughtAfterATryIsWornInTheNextLevel) {
    // The walkthrough file is played first and the commands appended to it continue in the same
    // run.
    std::ifstream file(ScenarioScript("chapter1-level1.script"));
    std::stringstream script;
    script << file.rdbuf() << R"(wait 8
click Collect
click Next
wait 6
click OK
wait 0.5
walk TryPickup
axis Horizontal 0
axis Vertical 0
wait 3.7
mark tried
dump
click Pause
click Home
wait 3
click Chapter 1
click Item4
click BuyCoinsButton
click Close
click Play
click Render#2
wait 10
click OK
wait 1
mark next level
dump
)";
    HeadlessRun run = HeadlessRun::Script(script.str(), "--ads none --seed 3");
    EXPECT_EQ(run.status, 0) << run.errors;
    const json& tried = run.At("tried")["player"]["look"];
    // A null texture would differ from both 0 and 4 and pass the next two checks, so the type is
    // asserted first.
    ASSERT_TRUE(tried["texture"].is_number());
    EXPECT_NE(tried["texture"], 0);  // the try is worn
    // Dress 4 is bought later. Had the try been 4 too, the final check could not tell the purchase
    // from the try.
    EXPECT_NE(tried["texture"], 4);
    const json& next = run.At("next level");
    EXPECT_EQ(next["prefs"]["currentPlayerNo"], 4);
    EXPECT_EQ(next["player"]["look"]["body"], 1);
    EXPECT_EQ(next["player"]["look"]["texture"], 4);
}

}  // namespace
