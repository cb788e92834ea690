/*
 * The JSON constants refer to each other by name and form one working game once the GameplayWorld
 * constructor has written them as content. A test adds level resources with WriteLevel, usually
 * from the text Level() builds, and then calls Enter, which starts the engine, saves the progress
 * and loads the location. Manager(), Screens() and MenuActive() read singletons that exist only
 * after that. A renamed node, asset id or menu has to be changed wherever the other constants and
 * the tests use it.
 */
#pragma once
// A small gameplay world for tests: a boot scene with the run-wide managers and the navigator, a
// menu scene, and a "ClassRoom" location with the gameplay manager, the screens, a player
// template with hand and spine bones, spawn points and level resources for mode 0.
#include <string>

#include "core/GamePrefsHandler.h"
#include "level/GamePlayManager.h"
#include "level/LevelBasedParams.h"
#include "platform/scene/SceneManager.h"
#include "player/PlayerController.h"
#include "support/TestEngine.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

namespace gameplay_world {

// "Missions" and "Items" are ids in Assets below. Both menus start inactive, so a test that finds
// one active knows the game switched it on.
inline constexpr const char* Boot = R"({"nodes": [
  {"name": "Managers", "children": [
    {"name": "GameManager", "components": [{"type": "GameManager", "pickableItemsInventory": "Items"}]},
    {"name": "FirebaseManager", "components": [{"type": "FirebaseManager"}]}
  ]},
  {"name": "Navigator", "components": [{"type": "SharedUI", "levelsData": "Missions",
      "allMenus": [{"name": "Loading", "menu": "Loading"}],
      "specialMenus": [{"name": "CoinsBar", "menu": "CoinsBar"}]}],
   "children": [{"name": "Loading", "active": false}, {"name": "CoinsBar", "active": false}]}
]})";

// Of the ten levels in Chapter 1, indexes 0 to 3 and 9 are in ClassRoom and 4 to 8 in MainMenu.
// Tests rely on this layout: index 9 sends a replay to scene 2, and "Read." at index 1 has the
// five characters the typing test counts. The mode name is also the folder name of the level
// resources.
inline constexpr const char* Assets = R"({"assets": [
  {"id": "Missions", "type": "MissionObjectives", "modes": [
    {"modeName": "Chapter 1", "levels": [
      {"levelSceneName": "ClassRoom", "levelObjective": "Sit."},
      {"levelSceneName": "ClassRoom", "levelObjective": "Read."},
      {"levelSceneName": "ClassRoom", "levelObjective": "Three"},
      {"levelSceneName": "ClassRoom", "levelObjective": "Four"},
      {"levelSceneName": "MainMenu"}, {"levelSceneName": "MainMenu"}, {"levelSceneName": "MainMenu"},
      {"levelSceneName": "MainMenu"}, {"levelSceneName": "MainMenu"}, {"levelSceneName": "ClassRoom", "levelObjective": "Ten"}]},
    {"modeName": "Chapter 2", "levels": [{"levelSceneName": "MainMenu"}]}]},
  {"id": "Items", "type": "PickableItemsInventory", "pickableItems": [{"itemName": "Book", "itemTemplate": "Book"}]},
  {"id": "Body", "type": "AnimatorController", "defaultState": "Idle",
   "states": [{"name": "Idle", "length": 1.0, "loop": true}, {"name": "Happy", "length": 1.0}]}
]})";

// Starts inactive, so the player is seen only once the manager shows it. The bone and pick box
// paths must match the tree of children, and the tests look up "Hips/Spine/RightHand" themselves.
inline constexpr const char* Player = R"({"name": "Player", "tag": "Player", "active": false,
  "components": [
    {"type": "CharacterController"},
    {"type": "ThirdPersonController"},
    {"type": "Animator", "controller": "Body",
     "bones": {"LeftHand": "Hips/Spine/LeftHand", "RightHand": "Hips/Spine/RightHand", "Spine": "Hips/Spine"}},
    {"type": "PlayerController", "tpsController": "/", "animator": "/",
     "rightPickBox": "Hips/Spine/RightHand/PickBox", "leftPickBox": "Hips/Spine/LeftHand/PickBox"}],
  "children": [{"name": "Hips", "position": [0, 1, 0], "children": [{"name": "Spine", "position": [0, 0.3, 0], "children": [
    {"name": "LeftHand", "position": [-0.4, 0, 0.2], "children": [{"name": "PickBox", "tag": "Player",
       "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.2}]}]},
    {"name": "RightHand", "position": [0.4, 0, 0.2], "children": [{"name": "PickBox", "tag": "Player",
       "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.2}]}]}]}]}]
})";

// Spawn points are grouped by mode and then level, with points for levels 0 to 3 of mode 0. The
// three template entries name the same player, so any of them gives a body with the same bones.
// The names in allMenus are the ones MenuActive() and SwitchMenu() are called with.
inline constexpr const char* ClassRoom = R"({"nodes": [
  {"name": "PlayerCamera", "active": false, "components": [{"type": "Camera"}, {"type": "ThirdPersonCamera"}]},
  {"name": "SpawnPoints", "children": [{"name": "Mode0", "children": [
    {"name": "Level0", "position": [1, 0, 2]}, {"name": "Level1", "position": [3, 0, 4], "rotation": [0, 90, 0]},
    {"name": "Level2"}, {"name": "Level3"}]}]},
  {"name": "GamePlay", "components": [{"type": "GamePlayManager", "playerTemplates": ["Player", "Player", "Player"],
     "playerPositions": "/SpawnPoints", "playerCamera": "/PlayerCamera"}]},
  {"name": "UI", "components": [{"type": "GamePlayUIManager",
      "allMenus": [{"name": "HUD", "menu": "HUD"}, {"name": "DialoguesPanel", "menu": "DialoguesPanel"},
                   {"name": "ObjectivesScreen", "menu": "ObjectivesScreen"}, {"name": "Pause", "menu": "Pause"},
                   {"name": "LevelComplete", "menu": "LevelComplete"}, {"name": "LevelFail", "menu": "LevelFail"},
                   {"name": "GamePlayStore", "menu": "GamePlayStore"}],
      "objectiveText": "ObjectivesScreen/Objective"}],
   "children": [
     {"name": "HUD", "components": [{"type": "Controls", "actionBtn": "ActionButton", "sprintBtn": "SprintButton",
        "currentTaskUI": "TaskLine", "movementJoystick": "Joystick", "cameraTouchpad": "TouchPad"}],
      "children": [{"name": "ActionButton"}, {"name": "SprintButton"},
                   {"name": "Joystick", "components": [{"type": "Joystick"}]},
                   {"name": "TouchPad", "components": [{"type": "TouchPad"}]},
                   {"name": "TaskLine", "children": [{"name": "TaskText", "components": [{"type": "TextLabel"}]}]}]},
     {"name": "DialoguesPanel", "components": [{"type": "DialoguesPanel", "typeDialogue": "Typer", "nextBtn": "Next"}],
      "children": [{"name": "Typer", "components": [{"type": "TypeDialouge", "txt": "Text"}],
                    "children": [{"name": "Text", "components": [{"type": "TextLabel"}]}]},
                   {"name": "Next", "components": [{"type": "Button"}]}]},
     {"name": "ObjectivesScreen", "children": [{"name": "Objective", "components": [{"type": "TextLabel", "text": ""}]}]},
     {"name": "Pause"}, {"name": "LevelComplete"}, {"name": "LevelFail"}, {"name": "GamePlayStore"}]}
]})";

// A level of three tasks with a play area (inactive until play starts), its children, more fields
// of the level script, and more children of the level object before the play area.
inline std::string Level(const std::string& playAreaChildren = "", const std::string& levelFields = "",
                         const std::string& siblings = "") {
    // The pieces are pasted in as they are, so they must bring their own commas: levelFields
    // starts with one, as in `, "levelStartingCutScene": "Intro"`, and siblings ends with one,
    // since the play area follows. With all three empty the text is still valid JSON.
    return R"({"name": "Level", "components": [{"type": "LevelBasedParams", "playArea": "PlayArea",
      "tasks": ["Go to your seat", "Pick up the book", "Sit down"])" + levelFields + R"(}],
      "children": [)" + siblings + R"({"name": "PlayArea", "active": false, "children": [)" + playAreaChildren + "]}]}";
}

}  // namespace gameplay_world

class GameplayWorld {
public:
    GameplayWorld() {
        // The order gives the build indexes: Boot 0, MainMenu 1, ClassRoom 2. Enter() and the
        // checks on the next scene use these numbers.
        engine.WriteSceneTable({"Boot", "MainMenu", "ClassRoom"});
        engine.WriteContent("scenes/Boot.json", gameplay_world::Boot);
        engine.WriteContent("scenes/MainMenu.json", R"({"nodes": []})");
        engine.WriteContent("scenes/ClassRoom.json", gameplay_world::ClassRoom);
        engine.WriteContent("assets/World.json", gameplay_world::Assets);
        engine.WriteContent("templates/Player.json", gameplay_world::Player);
        engine.WriteContent("templates/Book.json", R"({"name": "Book", "components": [{"type": "vPickupItem", "itemName": "Book"}]})");
        // Played on the first entry to level 0. Its node is called "Opening", which is how tests
        // tell whether it ran.
        engine.WriteContent("resources/CutScenes/GameStartingCutScene.json", R"({"name": "Opening"})");
    }

    // The index counts from 0, and the chapter and location are fixed, so this serves mode 0 in
    // ClassRoom only. It has to be called before Enter, or the manager finds no level and goes
    // back to the menu.
    void WriteLevel(int index, const std::string& text) {
        engine.WriteContent("resources/Levels/Chapter 1/ClassRoom/Level" + std::to_string(index) + ".json", text);
    }

    // Boots, sets the saved mode and level, and enters the location; `openingSeen` saves "StartingCutScene".
    bool Enter(int mode, int level, bool openingSeen = true) {
        // One frame lets the boot scene set up its managers. The mode and level are saved before
        // the location loads, because the manager picks its level from them as it starts. True
        // means only that a manager exists; it is also returned when the level resource is
        // missing.
        if (!engine.Start()) return false;
        engine.Frames(1);
        GamePrefsHandler::SetCurrentMode(mode);
        GamePrefsHandler::SetCurrentLevel(level);
        if (openingSeen) GamePrefsHandler::SetBool("StartingCutScene", true);
        engine->Scenes().LoadScene(2);
        engine.Frames(2);
        return GamePlayManager::Instance != nullptr;
    }

    // Follows the instance without a check, so call it only after the location has loaded. The
    // manager is part of the scene, so ask again after a location switch and do not keep the
    // reference.
    GamePlayManager& Manager() { return *GamePlayManager::Instance; }
    GamePlayUIManager& Screens() { return *GamePlayUIManager::Instance; }
    bool MenuActive(const char* name) { return GamePlayUIManager::Instance->GetActiveMenu(name); }

    TestEngine engine;
};
