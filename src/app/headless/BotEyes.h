#pragma once
// What the autoplay bot sees of the game: the buttons a finger can reach, their labels, the menus
// shown, the task line, the radar arrows' targets and the runner's dump fields. It reads the
// screen as a player would and never calls a game handler.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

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

    // A dump field as the runner prints it; null when the runner has no such field.
    nlohmann::ordered_json Field(const std::string& name) const;
    // Every menu, sub-menu and special menu shown.
    std::vector<std::string> Menus() const;
    bool MenuShown(std::string_view name) const;
    std::string Task() const;
    std::string Dialogue() const;
    std::string SceneName() const;

    // The nodes the radar arrows follow (active, tagged with the radar's tag); none while hidden.
    std::vector<SceneNode*> RadarTargets() const;
    // The player's position; false outside a level or while the player is off.
    bool PlayerPosition(Vector3& position) const;
    bool PlayerStopped() const;

    HeadlessRunner& Runner() const { return _runner; }

private:
    HeadlessRunner& _runner;
};
