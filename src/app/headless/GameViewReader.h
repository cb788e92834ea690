#pragma once
// Fills the GameView from a running engine through the game's public API: the only front-end file
// that includes game headers to read the game. Each part can be read alone, so the bot looks at
// what it needs each turn without paying for the whole view.
#include <optional>
#include <string>
#include <vector>

#include "app/headless/GameView.h"

class Engine;
class SceneNode;

class GameViewReader {
public:
    static GameView Read(Engine& engine);

    static std::vector<std::string> Menus(Engine& engine);
    static std::vector<std::string> SubMenus(Engine& engine);
    static std::vector<std::string> SpecialMenus(Engine& engine);
    // The player without its pose: reading a pose brings the skeleton up to date, which moves what
    // hangs on it, so only the dump reads it, once, in its place.
    static std::optional<PlayerView> Player(Engine& engine);
    static std::optional<std::string> Task(Engine& engine);
    static std::optional<std::string> Dialogue(Engine& engine);
    static std::optional<PlayStateView> PlayState(Engine& engine);
    static std::optional<LevelView> Level(Engine& engine);
    static std::optional<MinigameView> Minigame(Engine& engine);
    static std::optional<SpinView> Spin(Engine& engine);
    static std::optional<FoodStoreView> FoodStore(Engine& engine);
    static std::optional<WardrobeView> Wardrobe(Engine& engine);
    static std::optional<TryPopUpView> TryPopUp(Engine& engine);
    static CrossPromoView CrossPromo(Engine& engine);
    static std::vector<RadarTargetView> Radar(Engine& engine);

    // Beyond the dump, for the bot and the level entry.
    static TutorialView Tutorial(Engine& engine);
    static std::optional<EndingView> Ending(Engine& engine);
    static std::string Objective(Engine& engine);
    // The fader's picture shows over the screen.
    static bool FaderShowing(Engine& engine);
    // The saved chapter (0-based) and level (0-based) in play, and the chapter's name.
    static int SavedMode();
    static int SavedLevel();
    static std::string ModeName(int mode);
    static int Chapters();
    // The name a button's click handler goes by, when it has one.
    static std::optional<std::string> ButtonName(const SceneNode& node);
};
