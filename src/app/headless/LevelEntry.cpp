#include "app/headless/LevelEntry.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/headless/GameActions.h"
#include "app/headless/GameViewReader.h"
#include "app/headless/HeadlessRunner.h"
#include "app/headless/MenuCommands.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/math/Vector2.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/sim/AdSimulation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {
constexpr double EntryTimeout = 60.0;     // unscaled seconds, from a cold start through every menu
constexpr double MainMenuLookTime = 1.2;  // an unlocked chapter is announced a second after the menu shows
constexpr double SettleTime = 0.6;        // the objective stays typed and the fader clear this long
}  // namespace

LevelEntry::LevelEntry(HeadlessRunner& runner, int mode, int level)
    : _runner(runner), _eyes(runner), _hands(runner, _eyes), _mode(mode), _level(level) {}

bool LevelEntry::Run() {
    _stale = GameActions::SavePlayersUnlocks(_mode, _level, LevelsPerChapter);
    Engine& engine = _runner.GetEngine();
    const double until = engine.GetClock().UnscaledTime() + EntryTimeout;
    while (!Arrived()) {
        if (!_error.empty()) return Fail(_error);
        if (!_runner.CanRunFrames()) return Fail("the game stopped on the way");
        if (engine.GetClock().UnscaledTime() >= until) return Fail("not there after 60 s");
        Step();
        _runner.RunFrames(1);
    }
    _hands.Rest();
    return true;
}

std::string LevelEntry::Name() const {
    return "chapter " + std::to_string(_mode + 1) + ", level " + std::to_string(_level);
}

bool LevelEntry::Fail(const std::string& why) {
    _hands.Rest();
    std::string menus;
    for (const std::string& menu : _eyes.Menus()) menus += (menus.empty() ? "" : ", ") + menu;
    _runner.Error("level: cannot reach " + Name() + ": " + why + " (scene \"" + _eyes.SceneName() +
                  "\", menus: " + (menus.empty() ? "none" : menus) + ")");
    return false;
}

bool LevelEntry::InTheLevel() const { return GameViewReader::SavedMode() == _mode && GameViewReader::SavedLevel() == _level - 1; }

// The screen a player reads: no advert over it, the objective typed out in full, the fader gone, OK within reach.
bool LevelEntry::Arrived() {
    const double now = _runner.GetEngine().GetClock().UnscaledTime();
    const bool readable = _eyes.SceneName() != "MainMenu" && _eyes.MenuShown("ObjectivesScreen") && InTheLevel() &&
                          !AdSimulation::Of(_runner.GetEngine()).ShowingAd() && Reachable(Find("OK")) && !GameViewReader::FaderShowing(_runner.GetEngine());
    const std::string text = readable ? GameViewReader::Objective(_runner.GetEngine()) : std::string();
    if (!readable || text != _objective) {
        _objective = text;
        _readableSince = readable ? now : -1;
        return false;
    }
    return now - _readableSince >= SettleTime;
}

SceneNode* LevelEntry::Find(const std::string& target, size_t index) const {
    std::vector<SceneNode*> buttons = ClickableButtons(_runner, target);
    return index < buttons.size() ? buttons[index] : nullptr;
}

bool LevelEntry::Reachable(const SceneNode* button) const { return button && _eyes.Reachable(*button); }

bool LevelEntry::Tap(SceneNode* button) { return Reachable(button) && _hands.Tap(*button); }

bool LevelEntry::TapFirst(std::initializer_list<const char*> targets) {
    for (const char* target : targets)
        if (Tap(Find(target))) return true;
    return false;
}

void LevelEntry::Step() {
    Engine& engine = _runner.GetEngine();
    AdSimulation& ads = AdSimulation::Of(engine);
    if (ads.ShowingAd()) {
        ads.CloseShowing();
        return;
    }
    if (engine.Scenes().LoadPending() || _eyes.MenuShown("Loading")) return;
    const std::string scene = _eyes.SceneName();
    if (scene == "MySplash") return;
    if (scene == "MainMenu") return InTheMenus();
    // In a level: the way out to the menus is the pause menu's Home, or Home on the end screens and
    // the game's ending. Another level's objectives are accepted first, to reach its pause button.
    if (_eyes.MenuShown("ObjectivesScreen") && !InTheLevel()) {
        Tap(Find("OK"));
        return;
    }
    if (TapFirst({"Home"})) return;
    // The end screen's wheel comes first: what it won is collected, or its claim passed over.
    if (_eyes.MenuShown("LevelComplete")) {
        const std::optional<SpinView> spin = _eyes.Spin();
        if (spin && !spin->spinning) TapFirst({"Collect", "CrossClaim", "SpinButton"});
        return;
    }
    TapFirst({"TryClose"}) || TapFirst({"Pause"});
}

void LevelEntry::InTheMenus() {
    const double now = _runner.GetEngine().GetClock().UnscaledTime();
    std::vector<std::string> menus = _eyes.Menus();
    if (menus != _menusSeen) _menusSeen = menus, _menusSince = now;
    if (_eyes.MenuShown("ModeLocked")) {
        _error = "Chapter " + std::to_string(_mode + 1) + " is locked";
        return;
    }
    const bool levelList = _eyes.MenuShown("LevelSelection");
    if (levelList) {
        // A list shown before the unlocks were saved shows old locks: it is left and opened again.
        if (GameViewReader::SavedMode() != _mode || _stale) {
            if (TapFirst({"BackButton"})) _stale = false;
            return;
        }
        return PickLevel();
    }
    if (_eyes.MenuShown("CharacterSelection")) {
        if (GameViewReader::SavedMode() != _mode) {
            TapFirst({"BackButton"});
            return;
        }
        _stale = false;
        TapFirst({"Play"});
        return;
    }
    // The main menu is looked at a moment first: an announcement or pop-up comes a little later.
    if (now - _menusSince < MainMenuLookTime) return;
    if (TapFirst({"Close", "CPCloseButton"})) return;
    if (_eyes.MenuShown("MainMenu")) {
        _stale = false;
        if (!TapFirst({("Chapter " + std::to_string(_mode + 1)).c_str()})) {
            if (now - _menusSince > EntryTimeout / 2) _error = "no Chapter " + std::to_string(_mode + 1) + " button to press";
        }
        return;
    }
    TapFirst({"BackButton"});
}

void LevelEntry::PickLevel() {
    SceneNode* render = Find("Render", static_cast<size_t>(_level - 1));
    if (!render) {
        _error = "the level list has no level " + std::to_string(_level);
        return;
    }
    if (Tap(render)) return;
    // Off the list's view: swiped along the view's top edge toward it, as the bot does.
    ScrollRect* scroll = render->GetComponentInParent<ScrollRect>();
    if (!scroll) return;
    Rect view = RectTransform::RectOf(scroll->Node());
    Vector2 button = RectTransform::RectOf(*render).Center();
    float shift = std::clamp(view.Center().x - button.x, -view.width * 0.4f, view.width * 0.4f);
    Vector2 from{view.Center().x, view.YMax() - 4};
    _hands.Swipe(from, Vector2{from.x + shift, from.y});
}
