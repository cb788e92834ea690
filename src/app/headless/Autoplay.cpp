#include "app/headless/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/headless/BotRoute.h"
#include "app/headless/GameViewReader.h"
#include "app/headless/HeadlessRunner.h"
#include "app/headless/MinigameStrategies.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/math/Vector3.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/sim/AdSimulation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {
using nlohmann::ordered_json;

constexpr long FramesPerTurn = 3;        // the bot looks and acts 20 times a second
constexpr long WatchEvery = 4;           // turns between two progress checks
constexpr double MenuLookTime = 1.0;    // seconds a menu screen is looked at before a press
constexpr double TapPause = 0.3;         // seconds between two taps, as a quick finger
constexpr double DialogueReadTime = 0.6;  // a typed line stays this long before Skip
constexpr float Arrived = 0.25f;          // metres: close enough to a target to let go of the stick
constexpr float SprintFrom = 2.5f;        // metres: farther targets are run to
constexpr float Closer = 0.5f;            // metres nearer a target that count as progress

// Buttons that close a pop-up, in the order a player would look for them.
constexpr const char* CloseButtons[] = {"Close", "CPCloseButton", "TryClose"};

float Flat(const Vector3& a, const Vector3& b) {
    Vector3 d = b - a;
    d.y = 0;
    return d.Magnitude();
}

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

bool IsLocked(const SceneNode& button) {
    const SceneNode* lock = button.Find("Lock");
    if (!lock && button.Parent()) lock = button.Parent()->Find("Lock");
    return BotEyes::Shown(lock);
}
}  // namespace

Autoplay::Autoplay(HeadlessRunner& runner) : _runner(runner), _eyes(runner), _hands(runner, _eyes) {
    _strategies = MinigameStrategies();
}

Autoplay::~Autoplay() = default;

bool Autoplay::Play(int levels) {
    _wanted = levels;
    Engine& engine = _runner.GetEngine();
    _progressAt = engine.GetClock().UnscaledTime();
    for (long turn = 0; !_done && _runner.CanRunFrames(); ++turn) {
        if (turn % WatchEvery == 0) Watch();
        if (engine.GetClock().UnscaledTime() - _progressAt >= GiveUpSeconds) {
            _hands.Rest();
            _runner.ReportError("autoplay: " + LevelName() + ": no progress for " + OneDecimal(GiveUpSeconds) + " s; " + Where());
            return false;
        }
        Turn();
        if (_done) break;
        _runner.RunFrames(FramesPerTurn);
    }
    _hands.Rest();
    return _done;
}

void Autoplay::Turn() {
    Engine& engine = _runner.GetEngine();
    // Adverts are closed at once, as `ad close` does.
    AdSimulation& ads = AdSimulation::Of(engine);
    if (ads.ShowingAd()) {
        ads.CloseShowing();
        return;
    }
    if (engine.Scenes().LoadPending() || _eyes.MenuShown("Loading")) return;
    const std::string scene = _eyes.SceneName();
    if (scene == "MySplash") return;
    if (scene == "MainMenu") {
        // The game's end leaves nothing more to play.
        if (_endingSeen) {
            _done = true;
            return;
        }
        return PlayMenus();
    }
    if (PlayEnding()) return;
    PlayLevel();
}

bool Autoplay::TapOnce(const SceneNode* button) {
    double now = _runner.GetEngine().GetClock().UnscaledTime();
    if (!button || now < _nextTap) return false;
    if (!_hands.Tap(*button)) return false;
    _nextTap = now + TapPause;
    return true;
}

bool Autoplay::CloseShownPopUp() {
    for (const char* name : CloseButtons) {
        if (SceneNode* button = _eyes.Pressable(name)) return TapOnce(button), true;
    }
    return false;
}

void Autoplay::PlayMenus() {
    _hands.Rest();
    // A player looks at a screen before pressing: pop-ups and announcements come a moment later.
    const double now = _runner.GetEngine().GetClock().UnscaledTime();
    std::string menus = ordered_json(_eyes.Menus()).dump();
    if (menus != _menusSeen) {
        _menusSeen = menus;
        _menusSince = now;
    }
    if (now - _menusSince < MenuLookTime) return;
    // After an announcement the newly opened chapter may still show its lock: it is tried, and a
    // "ModeLocked" answer puts it back among the locked ones.
    if (_eyes.MenuShown("SpecialReward")) _announced = true;
    if (_eyes.MenuShown("ModeLocked")) _refused.insert(_lastChapter);
    if (CloseShownPopUp()) return;
    if (_eyes.MenuShown("LevelSelection")) return PlayLevelSelection();
    if (_eyes.MenuShown("CharacterSelection")) {
        _announced = false;
        _refused.clear();
        TapOnce(_eyes.Pressable("NextButton"));
        return;
    }
    if (_eyes.MenuShown("MainMenu")) {
        SceneNode* pick = nullptr;
        for (const char* name : {"Chapter 1", "Chapter 2", "Chapter 3"})
            if (SceneNode* button = _eyes.Pressable(name)) {
                bool open = !IsLocked(*button) || (_announced && !_refused.contains(name));
                if (open) pick = button;
            }
        if (pick && TapOnce(pick)) _lastChapter = pick->Name();
    }
}

void Autoplay::PlayLevel() {
    Engine& engine = _runner.GetEngine();
    if (_eyes.MenuShown("ObjectivesScreen")) {
        _hands.Rest();
        if (_completed >= _wanted) {
            _done = true;
            return;
        }
        if (SceneNode* ok = _eyes.Pressable("OK"); ok && TapOnce(ok)) {
            _levelStart = engine.GetClock().Time();
            _playing = LevelName();
            _reported = false;
        }
        return;
    }
    if (_levelStart < 0) {
        _levelStart = engine.GetClock().Time();
        _playing = LevelName();
    }
    if (_eyes.MenuShown("LevelComplete")) return PlayLevelComplete();
    _reported = false;
    if (_eyes.MenuShown("LevelFail")) {
        _hands.Rest();
        TapOnce(_eyes.Pressable("Replay"));
        return;
    }
    if (_eyes.MenuShown("Pause")) {
        _hands.Rest();
        TapOnce(_eyes.Pressable("Resume"));
        return;
    }
    if (_eyes.MenuShown("TryPopUp")) {
        _hands.Rest();
        TapOnce(_eyes.Pressable("TryClose"));
        return;
    }
    const std::optional<MinigameView> minigame = _eyes.Minigame();
    const double now = engine.GetClock().UnscaledTime();
    BotTurn turn{_eyes, _hands, now, minigame};
    if (now >= _nextTap) {
        _strategyTurn = false;
        for (auto& strategy : _strategies) {
            long presses = _hands.Presses();
            if (strategy->Step(turn)) {
                _strategyTurn = true;
                // A strategy that only watched may look again next turn.
                if (_hands.Presses() != presses) _nextTap = now + TapPause;
                _hands.Stick(0, 0);
                return;
            }
        }
    } else if (_strategyTurn) {
        _hands.Rest();  // the finger is just off a mini-game button
        return;
    }
    if (_eyes.MenuShown("DialoguesPanel")) {
        _hands.Rest();
        std::string line = _eyes.Dialogue();
        double now = engine.GetClock().UnscaledTime();
        if (line != _dialogue) {
            _dialogue = line;
            _dialogueSince = now;
        } else if (now - _dialogueSince >= DialogueReadTime && TapOnce(_eyes.Pressable("Skip"))) {
            _dialogueSince = now;
        }
        return;
    }
    if (FollowTutorial()) return;
    _hurry = turn.hurry;
    Walk();
}

bool Autoplay::PlayEnding() {
    const std::optional<EndingView> ending = _eyes.Ending();
    if (!ending) return false;
    _hands.Rest();
    // Watched to its last moment, then Home.
    if (ending->playing) return true;
    SceneNode* home = _eyes.PressableBelow(*ending->node, "Home");
    if (!home) return true;
    if (!_endingSeen) {
        _endingSeen = true;
        _runner.GetEngine().GetLog().Message("autoplay: game ending");
    }
    TapOnce(home);
    return true;
}

void Autoplay::PlayLevelComplete() {
    _hands.Rest();
    if (!_reported) {
        _reported = true;
        ++_completed;
        double seconds = _runner.GetEngine().GetClock().Time() - _levelStart;
        _runner.GetEngine().GetLog().Message("autoplay: " + _playing + ": completed in " + OneDecimal(seconds) + " s");
        _levelStart = -1;
    }
    // The celebration leads to the spin wheel; what the wheel wins is collected before Next. When the
    // wheel only offers its prize for an advert, the cross takes the level's coins instead.
    if (BotEyes::Shown(_runner.GetEngine().Scenes().FindNode("Celebration"))) return;
    if (const std::optional<SpinView> spin = _eyes.Spin()) {
        if (spin->spinning) return;
        if (spin->collect) TapOnce(_eyes.Pressable("Collect"));
        else if (spin->claim) TapOnce(_eyes.Pressable("CrossClaim"));
        else TapOnce(_eyes.Pressable("SpinButton"));
        return;
    }
    TapOnce(_eyes.Pressable("Next"));
}

void Autoplay::PlayLevelSelection() {
    // The highest unlocked level is the next to play; the list is swiped until it shows.
    SceneNode* pick = nullptr;
    _runner.GetEngine().Scenes().ForEachNode([&](SceneNode& node) {
        if (node.Name() == "Render" && BotEyes::Shown(&node) && !IsLocked(node)) pick = &node;
    });
    if (!pick || TapOnce(pick) || _runner.GetEngine().GetClock().UnscaledTime() < _nextTap) return;
    ScrollRect* scroll = pick->GetComponentInParent<ScrollRect>();
    if (!scroll) return;
    Rect view = RectTransform::DrawnRectOf(scroll->Node());
    Vector2 button = RectTransform::DrawnRectOf(*pick).Center();
    // Along the view's top edge, clear of the buttons, by at most most of the view's width.
    float shift = std::clamp(view.Center().x - button.x, -view.width * 0.4f, view.width * 0.4f);
    Vector2 from{view.Center().x, view.YMax() - 4};
    _hands.Swipe(from, Vector2{from.x + shift, from.y});
    _nextTap = _runner.GetEngine().GetClock().UnscaledTime() + TapPause;
}

bool Autoplay::FollowTutorial() {
    const TutorialView tutorial = _eyes.Tutorial();
    if (!tutorial.shown) return false;
    if (tutorial.joystick) {
        _hands.Look(0, 0);
        _hands.Stick(0, 1);
        return true;
    }
    if (tutorial.touchpad) {
        _hands.Stick(0, 0);
        _hands.Look(1, 0);
        return true;
    }
    _hands.Rest();
    return true;
}

void Autoplay::Walk() {
    _hands.Look(0, 0);
    Vector3 me;
    if (!_eyes.PlayerPosition(me) || _eyes.PlayerStopped()) {
        _hands.Stick(0, 0);
        _hands.Sprint(false);
        return;
    }
    // A marker already stood on while the task line stayed the same is not where to go next.
    if (_eyes.Task() != _visitedTask) {
        _visitedTask = _eyes.Task();
        _visited.clear();
    }
    const std::vector<RadarTargetView> targets = _eyes.RadarTargets();
    const RadarTargetView* goal = nullptr;
    float best = 1e9f;
    for (bool skipVisited : {true, false}) {
        for (const RadarTargetView& target : targets) {
            if (skipVisited && _visited.contains(target.path)) continue;
            float distance = Flat(me, target.position);
            if (distance < best) best = distance, goal = &target;
        }
        if (goal) break;
    }
    if (goal && best < Arrived) _visited.insert(goal->path);
    if (!goal || best < Arrived) {
        _hands.Stick(0, 0);
        _hands.Sprint(false);
        TapOnce(_eyes.Pressable("ActionButton"));
        return;
    }
    Vector3 next = goal->position;
    if (const std::optional<PlayerView> player = _eyes.Player()) next = BotRoute::NextPoint(_runner.GetEngine(), *player->node, next);
    _hands.SteerToward(me, next);
    _hands.Sprint(best > SprintFrom || _hurry);
}

void Autoplay::Watch() {
    std::string now = Progress();
    Vector3 me;
    float nearest = 1e9f;
    if (_eyes.PlayerPosition(me))
        for (const RadarTargetView& target : _eyes.RadarTargets()) nearest = std::min(nearest, Flat(me, target.position));
    if (now != _lastProgress || nearest < _bestDistance - Closer) {
        _lastProgress = now;
        _bestDistance = nearest;
        _progressAt = _runner.GetEngine().GetClock().UnscaledTime();
    }
}

std::string Autoplay::Progress() const { return _eyes.Progress() + " completed " + std::to_string(_completed); }

std::string Autoplay::LevelName() const {
    return GameViewReader::ModeName(GameViewReader::SavedMode()) + " level " + std::to_string(GameViewReader::SavedLevel() + 1);
}

std::string Autoplay::Where() const {
    std::string menus;
    for (const std::string& menu : _eyes.Menus()) menus += (menus.empty() ? "" : ", ") + menu;
    Vector3 me;
    if (!_eyes.PlayerPosition(me)) return "in the scene \"" + _eyes.SceneName() + "\" showing " + (menus.empty() ? "no menu" : menus);
    char position[96];
    // Rounded first, so that a hair below zero reads 0.00 and not -0.00.
    auto centi = [](float v) { return std::round(v * 100.0) / 100.0 + 0.0; };
    std::snprintf(position, sizeof position, "(%.2f, %.2f, %.2f)", centi(me.x), centi(me.y), centi(me.z));
    return "task \"" + _eyes.Task() + "\", player at " + position + ", menus " + (menus.empty() ? "none" : menus);
}
