#include "app/headless/WorldCommands.h"

#include "app/headless/BotEyes.h"
#include "app/headless/BotRoute.h"
#include "app/headless/DumpValues.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "level/GamePlayManager.h"
#include "platform/kit/CameraBrain.h"
#include "platform/kit/ThirdPersonCamera.h"
#include "platform/kit/VirtualCamera.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeCast.h"
#include "platform/scene/SceneNode.h"
#include "player/PlayerController.h"

namespace {
using nlohmann::ordered_json;

ordered_json Point(const Vector3& v) {
    return ordered_json::array({DumpValues::Rounded(v.x), DumpValues::Rounded(v.y), DumpValues::Rounded(v.z)});
}
}  // namespace

void AddWorldCommands(HeadlessRunner& runner) {
    // The live camera rig: where it is, the point it looks at (null when it looks at nothing in
    // particular), whether it stands inside solid geometry and the way it faces.
    runner.AddDumpField("camera", [](Engine& engine) -> ordered_json {
        Component* live = CameraBrain::LiveCamera(engine);
        if (!live) return nullptr;
        Vector3 position = live->Node().Position();
        ordered_json target = nullptr;
        if (auto* follow = dynamic_cast<ThirdPersonCamera*>(live); follow && follow->target) {
            target = Point(follow->LookPoint());
        } else if (auto* rig = dynamic_cast<VirtualCamera*>(live); rig && rig->lookAt) {
            target = Point(rig->lookAt->Position());
        }
        return {{"position", Point(position)},
                {"target", target},
                {"inside", ShapeCast::ColliderAt(PhysicsWorld::Of(engine), position) != nullptr},
                {"forward", Point(live->Node().Forward())}};
    });
    // Where the radar arrows point: each target's position, in hierarchy order; empty while they hide.
    runner.AddDumpField("radar", [&runner](Engine&) -> ordered_json {
        ordered_json targets = ordered_json::array();
        for (SceneNode* target : BotEyes(runner).RadarTargets()) targets.push_back(Point(target->Position()));
        return targets;
    });
    // For each of those targets, the point to steer for next on the way round solid things, as `walk`
    // steers; empty without a player.
    runner.AddDumpField("route", [&runner](Engine& engine) -> ordered_json {
        ordered_json points = ordered_json::array();
        PlayerController* player = GamePlayManager::Instance ? GamePlayManager::Instance->currentPlayer.Get() : nullptr;
        if (!player || !player->Node().ActiveInHierarchy()) return points;
        for (SceneNode* target : BotEyes(runner).RadarTargets())
            points.push_back(Point(BotRoute::NextPoint(engine, player->Node(), target->Position())));
        return points;
    });
}
