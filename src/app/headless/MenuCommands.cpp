/*
 * Turns a button's name into a scene node and taps it only where a real pointer would reach it. A
 * click goes through FindButton, which splits off an optional index and picks from the list
 * ClickableButtons collects; the advert check and the hit test then have to pass before the tap is
 * sent. The lookup reports its own error, so its callers just return on null. The dump fields
 * registered at the end are built by GameViewJson.
 */
#include "app/headless/MenuCommands.h"

#include <charconv>

#include "app/headless/GameActions.h"
#include "app/headless/GameViewJson.h"
#include "app/headless/GameViewReader.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sim/AdSimulation.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"

namespace {
bool Matches(SceneNode& node, const std::string& target) {
    if (node.Name() == target || node.Path() == target) return true;
    // The last resort is the name GameViewReader gives the button, so one target can match several
    // nodes by different routes.
    return GameViewReader::ButtonName(node) == target;
}

// Where a tap at the button's centre lands, as the pointer's hit test finds it: the first button on
// the hit node or above it, else the hit node (a backdrop on top); null when nothing takes the pointer.
SceneNode* TapLandsOn(UiInput& ui, const SceneNode& button) {
    SceneNode* hit = ui.HitTest(ui.ReferenceToScreen(RectTransform::DrawnRectOf(button).Center()));
    for (SceneNode* node = hit; node; node = node->Parent()) {
        // A disabled Button component is passed over and the climb goes on to its parents. One
        // that is enabled but not interactable still stops the climb, so it counts as what the tap
        // lands on.
        if (Button* found = node->GetComponent<Button>(); found && found->Enabled()) return node;
    }
    return hit;
}

void Click(HeadlessRunner& runner, const std::string& arguments) {
    SceneNode* found = FindButton(runner, "click", arguments);
    if (!found) return;
    // A full-screen advert takes every touch while it shows.
    if (auto advert = AdSimulation::Of(runner.GetEngine()).ShowingAd()) {
        return runner.Error("click: the press on '" + arguments + "' lands on the " + advert->network + " " +
                            advert->format + " advert");
    }
    UiInput& ui = UiInput::Of(runner.GetEngine());
    SceneNode* hit = TapLandsOn(ui, *found);
    // Being active and interactable is not enough: another button, a backdrop or the screen's edge
    // may take the press. The tap goes out only when the hit test leads back to the very node that
    // was found.
    if (hit != found) {
        return runner.Error("click: the press on '" + arguments + "' lands on " +
                            (hit ? "'" + hit->Path() + "'" : "nothing (off the screen)"));
    }
    ui.Tap(*found);
}

}  // namespace

std::vector<SceneNode*> ClickableButtons(HeadlessRunner& runner, const std::string& target) {
    std::vector<SceneNode*> found;
    runner.GetEngine().Scenes().ForEachNode([&](SceneNode& node) {
        // Inactive nodes are skipped here, so an index such as "#2" counts only buttons that could
        // be pressed now.
        if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
        Button* button = node.GetComponent<Button>();
        if (button && button->Enabled() && button->Interactable() && Matches(node, target)) found.push_back(&node);
    });
    return found;
}

SceneNode* FindButton(HeadlessRunner& runner, const std::string& command, const std::string& arguments) {
    std::string target = arguments;
    int wanted = 1;
    // The last '#' is tried as an index: "Play#2" means the second match for "Play". "Play#",
    // "Play#0" and "Play#x" keep their whole text as the name, as does a number too large for int.
    if (size_t hash = arguments.rfind('#'); hash != std::string::npos && hash + 1 < arguments.size()) {
        const std::string number = arguments.substr(hash + 1);
        int value = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc() && end == number.data() + number.size() && value > 0) {
            target = arguments.substr(0, hash);
            wanted = value;
        }
    }
    const std::vector<SceneNode*> matches = ClickableButtons(runner, target);
    const int seen = static_cast<int>(matches.size());
    // The index is 1-based. Asking for "Play#3" when two match gives null and an error ending in
    // "(only 2 match)".
    SceneNode* found = wanted <= seen ? matches[static_cast<size_t>(wanted - 1)] : nullptr;
    if (!found) {
        runner.Error(command + ": no active interactable button '" + arguments + "'" +
                     (seen > 0 ? " (only " + std::to_string(seen) + " match)" : ""));
    }
    return found;
}

void AddMenuCommands(HeadlessRunner& runner) {
    runner.AddCommand("click", Click);
    runner.AddCommand("reward", [](HeadlessRunner&, const std::string&) { GameActions::RewardedAdWatched(); });

    runner.AddDumpField("menus", GameViewJson::Menus);
    runner.AddDumpField("subMenus", GameViewJson::SubMenus);
    runner.AddDumpField("specialMenus", GameViewJson::SpecialMenus);
    runner.AddDumpField("heading", GameViewJson::Heading);
    runner.AddDumpField("levelCards", GameViewJson::LevelCards);
    runner.AddDumpField("buttons", GameViewJson::Buttons);
    runner.AddDumpField("coins", GameViewJson::Coins);
    runner.AddDumpField("coinsLabel", GameViewJson::CoinsLabel);
}
