#include "level/LevelTrapsCheck.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/scene/SceneNode.h"
#include "player/TalkingPerson.h"
#include "player/TriggerZone.h"

namespace {
constexpr float PlaneHalf = 5.0f;  // a plane is 10 by 10 before scaling

std::string Metres(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100 + 0.0);
    return text;
}

std::string PathIn(const SceneNode& node, const SceneNode& holder) {
    std::string path;
    for (const SceneNode* n = &node; n && n != &holder; n = n->Parent()) path = "/" + n->Name() + path;
    return path;
}

bool AuthoredActive(const SceneNode& node, const SceneNode& holder) {
    for (const SceneNode* n = &node; n && n != &holder; n = n->Parent())
        if (!n->ActiveSelf()) return false;
    return true;
}
}  // namespace

std::optional<LevelTrapsCheck::Area> LevelTrapsCheck::PlayAreaOf(Engine& engine, const std::string& scene) {
    if (!engine.Content().HasScene(scene)) return std::nullopt;
    SceneNode holder("(play area)");
    if (!engine.Content().BuildChecked("scenes/" + scene + ".json", holder)) return std::nullopt;
    std::optional<Area> widest;
    float widestSize = 0;
    for (ShapeRenderer* renderer : holder.GetComponentsInChildren<ShapeRenderer>(true)) {
        const SceneNode& node = renderer->Node();
        if (renderer->GetShape() != ShapeRenderer::Shape::Plane || !AuthoredActive(node, holder)) continue;
        Vector3 centre = node.Position();
        Vector3 scale = node.LossyScale();
        float halfX = std::fabs(scale.x) * PlaneHalf, halfZ = std::fabs(scale.z) * PlaneHalf;
        if (halfX * halfZ <= widestSize) continue;
        widestSize = halfX * halfZ;
        widest = Area{centre.x - halfX, centre.x + halfX, centre.z - halfZ, centre.z + halfZ};
    }
    return widest;
}

int LevelTrapsCheck::CheckLevel(Engine& engine, const std::string& file, SceneNode& level,
                                const std::optional<Area>& area, const std::string& scene) {
    int errors = 0;
    auto report = [&](const SceneNode& node, const std::string& problem) {
        engine.GetLog().Error(file + ": node " + PathIn(node, *level.Parent()) + ": " + problem);
        ++errors;
    };
    for (Collider* collider : level.GetComponentsInChildren<Collider>(true)) {
        if (!collider->isTrigger || collider->Is2D()) continue;
        Vector3 low, high;
        collider->WorldShape().Bounds(low, high);
        Vector3 size = high - low;
        float smallest = std::fmin(size.x, std::fmin(size.y, size.z));
        if (size.y > TallestTrigger || smallest < SmallestTrigger) {
            report(collider->Node(), "the trigger is " + Metres(size.x) + " x " + Metres(size.y) + " x " + Metres(size.z) +
                                         " m; a trigger stands 0.2 to 5 m on every side (a size in metres wants " +
                                         "\"worldUnits\": true)");
        }
    }
    std::set<const SceneNode*> started;
    for (TriggerZone* zone : level.GetComponentsInChildren<TriggerZone>(true)) {
        for (const WiredCall& call : zone->onPlayerEnter.Calls()) {
            if (call.operation && call.operation->name == "StartTalking" && call.target.Get()) started.insert(call.target.Get());
        }
        if (!area) continue;
        Vector3 at = zone->Node().Position();
        if (at.x < area->minX || at.x > area->maxX || at.z < area->minZ || at.z > area->maxZ) {
            report(zone->Node(), "the mark at (" + Metres(at.x) + ", " + Metres(at.z) + ") is outside the play area of " +
                                     scene + " (x " + Metres(area->minX) + " to " + Metres(area->maxX) + ", z " +
                                     Metres(area->minZ) + " to " + Metres(area->maxZ) + ")");
        }
    }
    for (TalkingPerson* talk : level.GetComponentsInChildren<TalkingPerson>(true)) {
        // A person's template brings a talk; one without lines is a person who does not speak.
        if (!talk->dialogues.empty() && !started.count(&talk->Node())) report(talk->Node(), "no mark starts this talk (TalkingPerson.StartTalking)");
    }
    return errors;
}

int LevelTrapsCheck::CheckAll(Engine& engine) {
    int errors = 0;
    std::map<std::string, std::optional<Area>> areas;
    for (const auto& relative : engine.Content().JsonFilesIn("resources")) {
        std::vector<std::string> parts;
        for (const auto& part : relative) parts.push_back(part.string());
        // resources/Levels/<Chapter>/<Scene>/LevelN.json
        if (parts.size() != 5 || parts[1] != "Levels") continue;
        const std::string& scene = parts[3];
        auto [entry, added] = areas.try_emplace(scene);
        if (added) entry->second = PlayAreaOf(engine, scene);
        const std::string file = relative.generic_string();
        SceneNode holder("(level)");
        if (!engine.Content().BuildChecked(file, holder) || holder.Children().empty()) continue;
        errors += CheckLevel(engine, file, *holder.Children().front(), entry->second, scene);
    }
    return errors;
}
