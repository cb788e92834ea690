/*
 * Answers the bot's questions about the current screen, reading the engine anew on each call and
 * caching nothing. Button queries walk the scene and keep nodes that pass two tests: the button's
 * own state, then a hit test at its centre. The view queries hand on what GameViewReader finds,
 * and Progress folds many of them into one string for comparison. Returned node pointers still
 * belong to the scene.
 */
#include "app/headless/BotEyes.h"

#include "app/headless/GameViewJson.h"
#include "app/headless/GameViewReader.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiInput.h"

namespace {
// Button centres are checked against this reference size before ReferenceToScreen converts them
// for the hit test.
constexpr float ReferenceWidth = 1920.0f;
constexpr float ReferenceHeight = 1080.0f;

// Looks at state only, not at position or at what lies on top, so callers pair it with Reachable.
// It stands first in those conditions to spare the hit test for buttons that are off.
bool Usable(const SceneNode& node) {
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return false;
    const Button* button = node.GetComponent<Button>();
    return button && button->Enabled() && button->Interactable();
}

}  // namespace

// Null gives false, so a lookup's result can be passed straight in. A node that is covered or off
// screen still counts as shown.
bool BotEyes::Shown(const SceneNode* node) { return node && !node->IsDestroyed() && node->ActiveInHierarchy(); }

bool BotEyes::Reachable(const SceneNode& button) const {
    Vector2 centre = RectTransform::DrawnRectOf(button).Center();
    // The far edges are outside: x = 1919 passes, x = 1920 does not.
    if (centre.x < 0 || centre.y < 0 || centre.x >= ReferenceWidth || centre.y >= ReferenceHeight) return false;
    UiInput& ui = UiInput::Of(_runner.GetEngine());
    // The pointer goes to the first button on the hit node or above it.
    for (SceneNode* node = ui.HitTest(ui.ReferenceToScreen(centre)); node; node = node->Parent()) {
        // The first enabled Button on the way up decides. A hit on the button's own child label
        // therefore counts as the button, while another enabled button on top blocks it even when
        // that one is not interactable. Disabled Buttons are passed over and the climb goes on.
        if (Button* found = node->GetComponent<Button>(); found && found->Enabled()) return node == &button;
    }
    return false;
}

std::vector<SceneNode*> BotEyes::PressableButtons() const {
    std::vector<SceneNode*> buttons;
    _runner.GetEngine().Scenes().ForEachNode([&](SceneNode& node) {
        if (Usable(node) && Reachable(node)) buttons.push_back(&node);
    });
    return buttons;
}

// The walk continues after a match, and `!found` keeps the first one. Of two nodes with the same
// name, a covered one is passed over in favour of a later one that can be reached. The name is
// compared first, so only namesakes cost a hit test.
SceneNode* BotEyes::Pressable(std::string_view name) const {
    SceneNode* found = nullptr;
    _runner.GetEngine().Scenes().ForEachNode([&](SceneNode& node) {
        if (!found && node.Name() == name && Usable(node) && Reachable(node)) found = &node;
    });
    return found;
}

// Needs no Button, so it also finds panels and labels, and it does not ask whether something
// covers them.
SceneNode* BotEyes::ShownNamed(std::string_view name) const {
    SceneNode* found = nullptr;
    _runner.GetEngine().Scenes().ForEachNode([&](SceneNode& node) {
        if (!found && node.Name() == name && Shown(&node)) found = &node;
    });
    return found;
}

// An empty name matches every button below the ancestor.
SceneNode* BotEyes::PressableBelow(const SceneNode& ancestor, std::string_view name) const {
    for (SceneNode* node : PressableButtons()) {
        if ((name.empty() || node->Name() == name) && node->IsDescendantOf(&ancestor)) return node;
    }
    return nullptr;
}

// The whole label must match, case included. An empty text would match a button without a label,
// because LabelOf gives "" for it.
SceneNode* BotEyes::PressableLabelled(std::string_view text) const {
    for (SceneNode* node : PressableButtons())
        if (LabelOf(*node) == text) return node;
    return nullptr;
}

std::string BotEyes::LabelOf(const SceneNode& node) {
    const TextLabel* label = node.GetComponent<TextLabel>();
    if (!label) label = node.GetComponentInChildren<TextLabel>();
    return label ? label->Text() : "";
}

// The three lists are joined in a fixed order, menus, sub-menus, then special menus, which
// Progress relies on when its strings are compared.
std::vector<std::string> BotEyes::Menus() const {
    Engine& engine = _runner.GetEngine();
    std::vector<std::string> menus = GameViewReader::Menus(engine);
    for (const std::vector<std::string>& more : {GameViewReader::SubMenus(engine), GameViewReader::SpecialMenus(engine)})
        menus.insert(menus.end(), more.begin(), more.end());
    return menus;
}

bool BotEyes::MenuShown(std::string_view name) const {
    for (const std::string& menu : Menus())
        if (menu == name) return true;
    return false;
}

// A missing task line and an empty one both come back as "". Progress passes on the optional
// itself instead of using this.
std::string BotEyes::Task() const { return GameViewReader::Task(_runner.GetEngine()).value_or(""); }

std::string BotEyes::Dialogue() const { return GameViewReader::Dialogue(_runner.GetEngine()).value_or(""); }

std::string BotEyes::SceneName() const { return _runner.GetEngine().Scenes().ActiveSceneName(); }

std::vector<RadarTargetView> BotEyes::RadarTargets() const { return GameViewReader::Radar(_runner.GetEngine()); }

std::optional<PlayerView> BotEyes::Player() const { return GameViewReader::Player(_runner.GetEngine()); }

// On false, `position` keeps whatever the caller had in it.
bool BotEyes::PlayerPosition(Vector3& position) const {
    std::optional<PlayerView> player = Player();
    if (!player || !player->active) return false;
    position = player->position;
    return true;
}

// False also when there is no player, so it does not by itself mean that the player can walk.
bool BotEyes::PlayerStopped() const {
    std::optional<PlayerView> player = Player();
    return player && player->stopMovement;
}

std::optional<MinigameView> BotEyes::Minigame() const { return GameViewReader::Minigame(_runner.GetEngine()); }
std::optional<SpinView> BotEyes::Spin() const { return GameViewReader::Spin(_runner.GetEngine()); }
std::optional<FoodStoreView> BotEyes::FoodStore() const { return GameViewReader::FoodStore(_runner.GetEngine()); }
TutorialView BotEyes::Tutorial() const { return GameViewReader::Tutorial(_runner.GetEngine()); }
std::optional<EndingView> BotEyes::Ending() const { return GameViewReader::Ending(_runner.GetEngine()); }

// Equal strings from two calls mean that nothing counted here has changed. A field that ticks by
// itself must stay out, or a stuck game would look as if it were moving on.
std::string BotEyes::Progress() const {
    using Json = GameViewJson::Json;
    Engine& engine = _runner.GetEngine();
    Json seen = Json::object();
    seen["scene"] = SceneName();
    seen["menus"] = Menus();
    seen["task"] = GameViewJson::Text(GameViewReader::Task(engine));
    seen["dialogue"] = GameViewJson::Text(GameViewReader::Dialogue(engine));
    seen["level"] = GameViewJson::LevelRecord(GameViewReader::Level(engine));
    seen["playState"] = GameViewJson::PlayStateRecord(GameViewReader::PlayState(engine));
    seen["spin"] = GameViewJson::SpinRecord(Spin());
    seen["foodStore"] = GameViewJson::FoodStoreRecord(FoodStore());
    seen["tryPopUp"] = GameViewJson::TryPopUpRecord(GameViewReader::TryPopUp(engine));
    seen["wardrobe"] = GameViewJson::WardrobeRecord(GameViewReader::Wardrobe(engine));
    Json minigame = GameViewJson::MinigameRecord(Minigame());
    // Fields that move on their own and say nothing about progress.
    if (minigame.is_object())
        for (const char* restless : {"aim", "ball", "distance", "alert", "zone", "playerHealth", "zoom", "fieldOfView"})
            minigame.erase(restless);
    seen["minigame"] = minigame;
    // Only the held object is taken from the player. Walking about leaves the string unchanged
    // unless something else reacts to it.
    std::optional<PlayerView> player = Player();
    seen["held"] = player ? GameViewJson::Text(player->objectInHand) : Json(nullptr);
    Json targets = Json::array();
    // The path alone identifies a target, so its other details cannot pass for progress.
    for (const RadarTargetView& target : RadarTargets()) targets.push_back(target.path);
    seen["targets"] = targets;
    return seen.dump();
}
