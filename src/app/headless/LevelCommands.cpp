#include "app/headless/LevelCommands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/headless/BotRoute.h"
#include "app/headless/CommandNumbers.h"
#include "app/headless/DumpValues.h"
#include "app/headless/HeadlessRunner.h"
#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "level/GamePlayManager.h"
#include "level/LevelBasedParams.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/base/Input.h"
#include "platform/kit/CameraBrain.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/TextLabel.h"
#include "player/Controls.h"
#include "player/DialoguesPanel.h"
#include "player/ImageFader.h"
#include "player/PlayerController.h"
#include "player/TypeDialouge.h"
#include "services/AdCounter.h"
#include "ui/GamePlayUIManager.h"
#include "ui/PopUpUI.h"

namespace {
using nlohmann::ordered_json;

constexpr float Reach = 0.6f;          // horizontal distance counted as arrived
constexpr double WalkTimeout = 20.0;   // seconds

ordered_json Vec(const Vector3& v) {
    return ordered_json::array({DumpValues::Rounded(v.x), DumpValues::Rounded(v.y), DumpValues::Rounded(v.z)});
}

float HorizontalDistance(const Vector3& a, const Vector3& b) {
    Vector3 d = b - a;
    d.y = 0;
    return d.Magnitude();
}

// "axis NAME VALUE": holds an input axis until it is changed; a stick reaches no further than -1..1.
void Axis(HeadlessRunner& runner, const std::string& arguments) {
    size_t space = arguments.rfind(' ');
    if (space == std::string::npos) return runner.Error("axis: expected NAME VALUE");
    std::string name = arguments.substr(0, space);
    std::string number = arguments.substr(space + 1);
    float value = 0;
    if (name.empty() || !CommandNumbers::Float(number, value))
        return runner.Error("axis: expected NAME VALUE (a finite number), got '" + arguments + "'");
    runner.GetEngine().GetInput().SetAxis(name, std::clamp(value, -1.0f, 1.0f));
}

// "walk TARGET": pushes the joystick axes toward the node until the player is within reach.
void Walk(HeadlessRunner& runner, const std::string& target) {
    Engine& engine = runner.GetEngine();
    Input& input = engine.GetInput();
    double until = engine.GetClock().UnscaledTime() + WalkTimeout;
    const bool stoppedAtStart = GamePlayManager::CurrentPlayer() && GamePlayManager::CurrentPlayer()->IsMovementStopped();
    bool found = false;
    while (true) {
        PlayerController* player = GamePlayManager::CurrentPlayer();
        SceneNode* goal = runner.FindTarget(target);
        // A goal that goes away on the way was reached by its trigger (a door that opens another scene).
        if (!goal && found) break;
        if (!goal) return runner.Error("walk: no node '" + target + "'");
        found = true;
        if (player && HorizontalDistance(player->Node().Position(), goal->Position()) <= Reach) break;
        // A talk that starts on the way holds the player where it is: the walk ends there.
        if (player && !stoppedAtStart && player->IsMovementStopped()) break;
        if (engine.GetClock().UnscaledTime() >= until || !runner.CanRunFrames()) {
            input.SetAxis(Input::Horizontal, 0);
            input.SetAxis(Input::Vertical, 0);
            return runner.Error("walk: did not reach '" + target + "' within 20 s");
        }
        // Round whatever solid stands in the way.
        SteerPlayerToward(engine, player ? BotRoute::NextPoint(engine, player->Node(), goal->Position()) : goal->Position());
        runner.RunFrames(1);
    }
    input.SetAxis(Input::Horizontal, 0);
    input.SetAxis(Input::Vertical, 0);
}
}  // namespace

bool SteerPlayerToward(Engine& engine, const Vector3& goal) {
    PlayerController* player = GamePlayManager::CurrentPlayer();
    if (!player) return false;
    Vector3 way = goal - player->Node().Position();
    way.y = 0;
    way = way.Normalized();
    // The controller moves relative to the live camera's heading, as the stick would.
    Vector3 forward(0, 0, 1);
    if (Component* camera = CameraBrain::LiveCamera(engine)) {
        Vector3 heading = camera->Node().Forward();
        heading.y = 0;
        if (heading.Magnitude() > 1e-4f) forward = heading.Normalized();
    }
    Vector3 right = Vector3::Cross(Vector3::Up(), forward);
    Input& input = engine.GetInput();
    input.SetAxis(Input::Horizontal, Vector3::Dot(way, right));
    input.SetAxis(Input::Vertical, Vector3::Dot(way, forward));
    return true;
}

void AddLevelCommands(HeadlessRunner& runner) {
    runner.AddCommand("axis", Axis);
    runner.AddCommand("walk", Walk);

    runner.AddDumpField("player", [](Engine&) -> ordered_json {
        PlayerController* player = GamePlayManager::CurrentPlayer();
        if (!player) return nullptr;
        SceneNode* held = player->GetObjectInHand();
        const CharacterController* walker = player->Node().GetComponent<CharacterController>();
        return {{"position", Vec(player->Node().Position())},
                {"active", player->Node().ActiveInHierarchy()},
                {"stopMovement", player->IsMovementStopped()},
                {"objectInHand", held ? ordered_json(held->Name()) : ordered_json(nullptr)},
                {"blocked", walker && walker->Blocked()}};
    });
    runner.AddDumpField("task", [](Engine&) -> ordered_json {
        GamePlayUIManager* screens = GamePlayUIManager::Instance;
        Controls* controls = screens ? screens->controls.Get() : nullptr;
        if (!controls) return nullptr;
        return controls->TaskText();
    });
    runner.AddDumpField("playState", [](Engine&) -> ordered_json {
        GamePlayManager* manager = GamePlayManager::Instance;
        if (!manager) return nullptr;
        return {{"start", manager->gameStartFlag}, {"pause", manager->gamePauseFlag},
                {"over", manager->gameOverFlag}, {"complete", manager->gameCompleteFlag}};
    });
    // The darkness the fader draws over everything, 0 when it does not show; null without one.
    runner.AddDumpField("fader", [](Engine&) -> ordered_json {
        ImageFader* fader = ImageFader::Instance;
        if (!fader) return nullptr;
        return DumpValues::Rounded(fader->Alpha());
    });
    // The pause screen's pause: play state pause with the clock stopped; false outside a level.
    runner.AddDumpField("paused", [](Engine& engine) -> ordered_json {
        GamePlayManager* manager = GamePlayManager::Instance;
        return manager && manager->gamePauseFlag && engine.GetClock().TimeScale() == 0.0f;
    });
    runner.AddDumpField("dialogue", [](Engine&) -> ordered_json {
        GamePlayUIManager* screens = GamePlayUIManager::Instance;
        DialoguesPanel* panel = screens ? screens->dialoguesPanel.Get() : nullptr;
        TypeDialouge* typer = panel ? panel->typeDialogue.Get() : nullptr;
        if (!typer) return nullptr;
        return typer->TypedText();
    });
    runner.AddDumpField("countdown", [](Engine&) -> ordered_json {
        GamePlayUIManager* screens = GamePlayUIManager::Instance;
        SceneNode* node = screens ? screens->adCounter.Get() : nullptr;
        AdCounter* counter = node && node->ActiveInHierarchy() ? node->GetComponent<AdCounter>() : nullptr;
        if (!counter || !counter->adCounter) return nullptr;
        return counter->adCounter->Text();
    });
    runner.AddDumpField("failReason", [](Engine& engine) -> ordered_json {
        ordered_json reason = nullptr;
        engine.Scenes().ForEachNode([&](SceneNode& node) {
            if (!reason.is_null() || node.IsDestroyed() || !node.ActiveInHierarchy()) return;
            PopUpUI* popup = node.GetComponent<PopUpUI>();
            if (!popup || popup->tag != "LevelFail") return;
            TextLabel* label = popup->reasonText.Get();
            if (label && label->Node().ActiveInHierarchy()) reason = label->Text();
        });
        return reason;
    });
    runner.AddDumpField("level", [](Engine&) -> ordered_json {
        GamePlayManager* manager = GamePlayManager::Instance;
        if (!manager) return nullptr;
        return {{"mode", GamePrefsHandler::CurrentMode()},
                {"level", GamePrefsHandler::CurrentLevel()},
                {"resource", manager->LevelResourcePath()}};
    });
    runner.AddDumpField("levelComplete", [](Engine&) -> ordered_json {
        GamePlayUIManager* screens = GamePlayUIManager::Instance;
        SceneNode* screen = screens ? screens->GetMenu(GamePrefsHandler::LevelComplete) : nullptr;
        PopUpUI* popUp = DumpValues::Shown(screen) ? screen->GetComponent<PopUpUI>() : nullptr;
        if (!popUp) return nullptr;
        return {{"coins", popUp->ShownCoins()}, {"stars", popUp->ShownStars()}};
    });
}
