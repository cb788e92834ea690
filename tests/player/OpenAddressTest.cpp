/*
 * Clicks link buttons in the main menu and checks which address comes out at the other end. The
 * click is a text command run by a HeadlessRunner, and the address is looked for in the opener's
 * list, in the app's own record of opened URLs or in the engine log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/GameCommands.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/UrlOpener.h"
#include "support/TestEngine.h"
#include "ui/MenuFixture.h"

namespace {

// Writes into a list owned by the test, so that list must outlive the engine that holds the
// opener.
struct FakeOpener : UrlOpener {
    std::vector<std::string>* opened;
    explicit FakeOpener(std::vector<std::string>* opened) : opened(opened) {}
    void Open(const std::string& url) override { opened->push_back(url); }
};

// The main menu's link buttons reach the opener the test handed in, with the configured addresses.
TEST(OpenAddress, TheMenusLinkButtonsGoToTheChosenOpener) {
    struct Case {
        const char* button;
        const char* address;
    };
    const Case cases[] = {
        {"PrivacyPolicy", "https://recess-school-life.example.com/privacy-policy"},
        {"MoreGames", "market://search?q=pub:Recess%20Games"},
    };
    for (const Case& c : cases) {
        // Declared before the engine, so it is destroyed after it, and new for each button, so the
        // list must hold exactly one address.
        std::vector<std::string> opened;
        TestEngine engine{TestEngine::Options{
            .bundledContent = true,
            .urlOpener = [&opened](Engine&) { return std::make_unique<FakeOpener>(&opened); }}};
        ASSERT_TRUE(engine.Start());
        ASSERT_TRUE(menutest::ReachMainMenu(engine));
        std::ostringstream out;
        HeadlessRunner runner(engine.Get(), out);
        AddGameCommands(runner);
        runner.Execute(std::string("click ") + c.button);
        EXPECT_EQ(runner.ErrorCount(), 0) << c.button << ": " << out.str();
        EXPECT_EQ(opened, std::vector<std::string>{c.address}) << c.button;
        EXPECT_EQ(engine->App().OpenedUrls(), opened) << "the dump's record of it";
        EXPECT_FALSE(engine.LoggedContaining("Application.OpenURL")) << "the logging stand-in was not used";
    }
}

// With no urlOpener option the engine falls back on its own opener, which writes the address to
// the log.
TEST(OpenAddress, OurStandInLogsTheAddressItIsHanded) {
    TestEngine engine{TestEngine::Options{.bundledContent = true}};
    ASSERT_TRUE(engine.Start());
    ASSERT_TRUE(menutest::ReachMainMenu(engine));
    std::ostringstream out;
    HeadlessRunner runner(engine.Get(), out);
    AddGameCommands(runner);
    runner.Execute("click RateUs");
    const std::string address = "market://details?id=" + engine->App().Identifier();
    EXPECT_EQ(engine->App().OpenedUrls(), std::vector<std::string>{address});
    EXPECT_TRUE(engine.Logged("Application.OpenURL: " + address));
}

}  // namespace
