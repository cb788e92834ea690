#include "app/headless/MenuCommands.h"

#include <charconv>

#include "app/headless/HeadlessRunner.h"
#include "core/GamePrefsHandler.h"
#include "economy/CurrencyCounter.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sim/AdSimulation.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiInput.h"
#include "player/OnClickEvents.h"
#include "services/Callbacks.h"
#include "ui/GamePlayUIManager.h"
#include "ui/LevelSelectionScript.h"
#include "ui/MenusManager.h"
#include "ui/SharedUI.h"

namespace {
using nlohmann::ordered_json;

bool Matches(SceneNode& node, const std::string& target) {
    if (node.Name() == target || node.Path() == target) return true;
    OnClickEvents* events = node.GetComponent<OnClickEvents>();
    return events && events->buttonName == target;
}

// Where a tap at the button's centre lands, as the pointer's hit test finds it: the first button on
// the hit node or above it, else the hit node (a backdrop on top); null when nothing takes the pointer.
SceneNode* TapLandsOn(UiInput& ui, const SceneNode& button) {
    SceneNode* hit = ui.HitTest(ui.ReferenceToScreen(RectTransform::DrawnRectOf(button).Center()));
    for (SceneNode* node = hit; node; node = node->Parent()) {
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
    if (hit != found) {
        return runner.Error("click: the press on '" + arguments + "' lands on " +
                            (hit ? "'" + hit->Path() + "'" : "nothing (off the screen)"));
    }
    ui.Tap(*found);
}

void AddActive(ordered_json& list, const std::vector<AllMenus>& entries) {
    for (const AllMenus& entry : entries) {
        if (entry.menu && entry.menu->ActiveSelf()) list.push_back(entry.name);
    }
}
}  // namespace

std::vector<SceneNode*> ClickableButtons(HeadlessRunner& runner, const std::string& target) {
    std::vector<SceneNode*> found;
    runner.GetEngine().Scenes().ForEachNode([&](SceneNode& node) {
        if (node.IsDestroyed() || !node.ActiveInHierarchy()) return;
        Button* button = node.GetComponent<Button>();
        if (button && button->Enabled() && button->Interactable() && Matches(node, target)) found.push_back(&node);
    });
    return found;
}

SceneNode* FindButton(HeadlessRunner& runner, const std::string& command, const std::string& arguments) {
    std::string target = arguments;
    int wanted = 1;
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
    SceneNode* found = wanted <= seen ? matches[static_cast<size_t>(wanted - 1)] : nullptr;
    if (!found) {
        runner.Error(command + ": no active interactable button '" + arguments + "'" +
                     (seen > 0 ? " (only " + std::to_string(seen) + " match)" : ""));
    }
    return found;
}

void AddMenuCommands(HeadlessRunner& runner) {
    runner.AddCommand("click", Click);
    runner.AddCommand("reward", [](HeadlessRunner&, const std::string&) { Callbacks::RewardedAdWatched(); });

    runner.AddDumpField("menus", [](Engine&) {
        ordered_json list = ordered_json::array();
        SharedUI* navigator = SharedUI::Instance;
        if (!navigator) return list;
        if (MenusManager* menus = navigator->menuUIManager.Get()) AddActive(list, menus->allMenus);
        if (GamePlayUIManager* gameplay = navigator->gamePlayUIManager.Get()) AddActive(list, gameplay->allMenus);
        AddActive(list, navigator->allMenus);
        return list;
    });
    runner.AddDumpField("subMenus", [](Engine&) {
        ordered_json list = ordered_json::array();
        SharedUI* navigator = SharedUI::Instance;
        if (!navigator) return list;
        if (GamePlayUIManager* gameplay = navigator->gamePlayUIManager.Get()) AddActive(list, gameplay->subMenus);
        AddActive(list, navigator->subMenus);
        return list;
    });
    runner.AddDumpField("specialMenus", [](Engine&) {
        ordered_json list = ordered_json::array();
        if (SharedUI* navigator = SharedUI::Instance) AddActive(list, navigator->specialMenus);
        return list;
    });
    runner.AddDumpField("heading", [](Engine&) -> ordered_json {
        SharedUI* navigator = SharedUI::Instance;
        SceneNode* heading = navigator ? navigator->screenHeading.Get() : nullptr;
        if (!heading || !heading->ActiveInHierarchy()) return nullptr;
        TextLabel* label = heading->GetComponent<TextLabel>();
        return label ? ordered_json(label->Text()) : ordered_json(nullptr);
    });
    runner.AddDumpField("levelCards", [](Engine& engine) -> ordered_json {
        const LevelSelectionScript* screen = nullptr;
        engine.Scenes().ForEachNode([&](SceneNode& node) {
            const auto* script = node.GetComponent<LevelSelectionScript>();
            if (!screen && script && script->IsActiveAndEnabled()) screen = script;
        });
        if (!screen) return nullptr;
        ordered_json cards = ordered_json::array();
        for (size_t i = 0; i < screen->ShownStars().size(); ++i) {
            SceneNode* root = screen->ButtonRoot(static_cast<int>(i));
            SceneNode* done = root ? root->Find("Done") : nullptr;
            cards.push_back({{"done", done && done->ActiveSelf()}, {"stars", screen->ShownStars()[i]}});
        }
        return cards;
    });
    runner.AddDumpField("buttons", [](Engine&) {
        SharedUI* navigator = SharedUI::Instance;
        auto shown = [](const Ref<SceneNode>& node) { return node && node->ActiveInHierarchy(); };
        ordered_json buttons;
        buttons["exit"] = navigator && shown(navigator->exitButton);
        buttons["back"] = navigator && shown(navigator->backButton);
        buttons["pause"] = navigator && shown(navigator->pauseButton);
        buttons["settings"] = navigator && shown(navigator->settingButton);
        return buttons;
    });
    runner.AddDumpField("coins", [](Engine&) { return ordered_json(GamePrefsHandler::Coins()); });
    runner.AddDumpField("coinsLabel", [](Engine&) -> ordered_json {
        CurrencyCounter* wallet = CurrencyCounter::Instance;
        TextLabel* label = wallet ? wallet->coinsText.Get() : nullptr;
        if (!label) return nullptr;
        return label->Text();
    });
}
