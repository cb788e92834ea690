#pragma once
// What the autoplay bot sees of the game: the buttons a finger can reach, their labels, and the
// game view's parts (menus shown, task line, radar targets, the mini-game's record, ...). It reads
// the screen as a player would and never calls a game handler.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/GameView.h"

class HeadlessRunner;
class SceneNode;
struct Vector3;

class BotEyes {
public:
    explicit BotEyes(HeadlessRunner& runner) : _runner(runner) {}

    // Active, interactable buttons that a tap at their centre reaches (nothing on top, on screen),
    // in hierarchy order.
    std::vector<SceneNode*> PressableButtons() const;
    // The first pressable button named `name`; null when none.
    SceneNode* Pressable(std::string_view name) const;
    // The first pressable button below `ancestor`, optionally named `name`.
    SceneNode* PressableBelow(const SceneNode& ancestor, std::string_view name = {}) const;
    // The first pressable button whose label reads `text`.
    SceneNode* PressableLabelled(std::string_view text) const;
    // True when the tap on this button's centre would reach it.
    bool Reachable(const SceneNode& button) const;
    // The text of the first label on the node or below it; empty when none.
    static std::string LabelOf(const SceneNode& node);
    static bool Shown(const SceneNode* node);
    // The first node of that name that shows (active in the hierarchy); null when none.
    SceneNode* ShownNamed(std::string_view name) const;

    // Every menu, sub-menu and special menu shown.
    std::vector<std::string> Menus() const;
    bool MenuShown(std::string_view name) const;
    std::string Task() const;
    std::string Dialogue() const;
    std::string SceneName() const;

    // The targets the radar arrows follow (active, tagged with the radar's tag); none while hidden.
    std::vector<RadarTargetView> RadarTargets() const;
    // The player's position; false outside a level or while the player is off.
    bool PlayerPosition(Vector3& position) const;
    bool PlayerStopped() const;
    std::optional<PlayerView> Player() const;
    std::optional<MinigameView> Minigame() const;
    std::optional<SpinView> Spin() const;
    std::optional<FoodStoreView> FoodStore() const;
    TutorialView Tutorial() const;
    std::optional<EndingView> Ending() const;
    // What counts as the game moving on: every part of the view but the restless ones, as text.
    std::string Progress() const;

    HeadlessRunner& Runner() const { return _runner; }

private:
    HeadlessRunner& _runner;
};
