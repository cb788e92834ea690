#include "app/headless/LevelCommands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/headless/BotRoute.h"
#include "app/headless/CommandNumbers.h"
#include "app/headless/GameViewJson.h"
#include "app/headless/GameViewReader.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/engine/Engine.h"
#include "platform/base/Input.h"
#include "platform/kit/CameraBrain.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

namespace {
constexpr float Reach = 0.6f;          // horizontal distance counted as arrived
// Measured on the unscaled clock, the same one RunSeconds uses.
constexpr double WalkTimeout = 20.0;   // seconds

// Height is ignored, so a goal above or below the player still counts as reached: from (0, 0, 0)
// to (0.3, 5, 0.4) the result is 0.5, which is within Reach.
float HorizontalDistance(const Vector3& a, const Vector3& b) {
    Vector3 d = b - a;
    d.y = 0;
    return d.Magnitude();
}

// "axis NAME VALUE": holds an input axis until it is changed; a stick reaches no further than -1..1.
void Axis(HeadlessRunner& runner, const std::string& arguments) {
    // Splits at the last space, so axis names may contain spaces: "Mouse X 0.5" gives the name
    // "Mouse X" and the number "0.5".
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
    const std::optional<PlayerView> start = GameViewReader::Player(engine);
    const bool stoppedAtStart = start && start->stopMovement;
    bool found = false;
    while (true) {
        const std::optional<PlayerView> player = GameViewReader::Player(engine);
        SceneNode* goal = runner.FindTarget(target);
        // A goal that goes away on the way was reached by its trigger (a door that opens another scene).
        if (!goal && found) break;
        if (!goal) return runner.Error("walk: no node '" + target + "'");
        found = true;
        if (player && HorizontalDistance(player->position, goal->Position()) <= Reach) break;
        // A talk that starts on the way holds the player where it is: the walk ends there.
        if (player && !stoppedAtStart && player->stopMovement) break;
        if (engine.GetClock().UnscaledTime() >= until || !runner.CanRunFrames()) {
            input.SetAxis(Input::Horizontal, 0);
            input.SetAxis(Input::Vertical, 0);
            return runner.Error("walk: did not reach '" + target + "' within 20 s");
        }
        // Round whatever solid stands in the way.
        SteerPlayerToward(engine, player ? BotRoute::NextPoint(engine, *player->node, goal->Position()) : goal->Position());
        runner.RunFrames(1);
    }
    input.SetAxis(Input::Horizontal, 0);
    input.SetAxis(Input::Vertical, 0);
}
}  // namespace

bool SteerPlayerToward(Engine& engine, const Vector3& goal) {
    const std::optional<PlayerView> player = GameViewReader::Player(engine);
    if (!player) return false;
    Vector3 way = goal - player->position;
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

    runner.AddDumpField("player", GameViewJson::Player);
    runner.AddDumpField("task", GameViewJson::Task);
    runner.AddDumpField("playState", GameViewJson::PlayState);
    runner.AddDumpField("fader", GameViewJson::Fader);
    runner.AddDumpField("paused", GameViewJson::Paused);
    runner.AddDumpField("dialogue", GameViewJson::Dialogue);
    runner.AddDumpField("countdown", GameViewJson::Countdown);
    runner.AddDumpField("failReason", GameViewJson::FailReason);
    runner.AddDumpField("level", GameViewJson::Level);
    runner.AddDumpField("levelComplete", GameViewJson::LevelComplete);
}
