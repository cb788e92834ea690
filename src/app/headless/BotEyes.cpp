#include "app/headless/BotEyes.h"

#include "app/headless/HeadlessRunner.h"
#include "level/GamePlayManager.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/kit/RadarArrows.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiInput.h"
#include "player/PlayerController.h"
#include "ui/GamePlayUIManager.h"

namespace {
constexpr float ReferenceWidth = 1920.0f;
constexpr float ReferenceHeight = 1080.0f;

bool Usable(const SceneNode& node) {
    if (node.IsDestroyed() || !node.ActiveInHierarchy()) return false;
    const Button* button = node.GetComponent<Button>();
    return button && button->Enabled() && button->Interactable();
}

void CollectTagged(SceneNode& node, const std::string& tag, std::vector<SceneNode*>& out) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
    if (node.CompareTag(tag)) out.push_back(&node);
    for (SceneNode* child : node.Children()) CollectTagged(*child, tag, out);
}
}  // namespace

bool BotEyes::Shown(const SceneNode* node) { return node && !node->IsDestroyed() && node->ActiveInHierarchy(); }

bool BotEyes::Reachable(const SceneNode& button) const {
    Vector2 centre = RectTransform::DrawnRectOf(button).Center();
    if (centre.x < 0 || centre.y < 0 || centre.x >= ReferenceWidth || centre.y >= ReferenceHeight) return false;
    UiInput& ui = UiInput::Of(_runner.GetEngine());
    // The pointer goes to the first button on the hit node or above it.
    for (SceneNode* node = ui.HitTest(ui.ReferenceToScreen(centre)); node; node = node->Parent()) {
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

SceneNode* BotEyes::Pressable(std::string_view name) const {
    SceneNode* found = nullptr;
    _runner.GetEngine().Scenes().ForEachNode([&](SceneNode& node) {
        if (!found && node.Name() == name && Usable(node) && Reachable(node)) found = &node;
    });
    return found;
}

SceneNode* BotEyes::ShownNamed(std::string_view name) const {
    SceneNode* found = nullptr;
    _runner.GetEngine().Scenes().ForEachNode([&](SceneNode& node) {
        if (!found && node.Name() == name && Shown(&node)) found = &node;
    });
    return found;
}

SceneNode* BotEyes::PressableBelow(const SceneNode& ancestor, std::string_view name) const {
    for (SceneNode* node : PressableButtons()) {
        if ((name.empty() || node->Name() == name) && node->IsDescendantOf(&ancestor)) return node;
    }
    return nullptr;
}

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

nlohmann::ordered_json BotEyes::Field(const std::string& name) const {
    const HeadlessRunner::DumpField* field = _runner.FindDumpField(name);
    return field ? (*field)(_runner.GetEngine()) : nlohmann::ordered_json(nullptr);
}

std::vector<std::string> BotEyes::Menus() const {
    std::vector<std::string> menus;
    for (const char* list : {"menus", "subMenus", "specialMenus"}) {
        nlohmann::ordered_json shown = Field(list);
        if (!shown.is_array()) continue;
        for (const auto& name : shown)
            if (name.is_string()) menus.push_back(name.get<std::string>());
    }
    return menus;
}

bool BotEyes::MenuShown(std::string_view name) const {
    for (const std::string& menu : Menus())
        if (menu == name) return true;
    return false;
}

std::string BotEyes::Task() const {
    nlohmann::ordered_json task = Field("task");
    return task.is_string() ? task.get<std::string>() : "";
}

std::string BotEyes::Dialogue() const {
    nlohmann::ordered_json line = Field("dialogue");
    return line.is_string() ? line.get<std::string>() : "";
}

std::string BotEyes::SceneName() const { return _runner.GetEngine().Scenes().ActiveSceneName(); }

std::vector<SceneNode*> BotEyes::RadarTargets() const {
    std::vector<SceneNode*> targets;
    GamePlayUIManager* screens = GamePlayUIManager::Instance;
    RadarArrows* radar = screens ? screens->radarArrows.Get() : nullptr;
    if (!radar || !radar->Node().ActiveInHierarchy() || radar->targetTag.empty()) return targets;
    SceneManager& scenes = _runner.GetEngine().Scenes();
    for (SceneNode* root : {scenes.SceneRoot(), scenes.PersistentRoot()}) {
        if (!root) continue;
        for (SceneNode* top : root->Children()) CollectTagged(*top, radar->targetTag, targets);
    }
    return targets;
}

bool BotEyes::PlayerPosition(Vector3& position) const {
    PlayerController* player = GamePlayManager::Instance ? GamePlayManager::Instance->currentPlayer.Get() : nullptr;
    if (!player || !player->Node().ActiveInHierarchy()) return false;
    position = player->Node().Position();
    return true;
}

bool BotEyes::PlayerStopped() const {
    PlayerController* player = GamePlayManager::Instance ? GamePlayManager::Instance->currentPlayer.Get() : nullptr;
    return player && player->IsMovementStopped();
}
