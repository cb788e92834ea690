/*
 * Builds each level file under a temporary node, walks its triggers, marks and talks, and logs an
 * error for each one that breaks a rule. CheckAll finds the files and takes the location's scene
 * from the path; PlayAreaOf builds that scene to learn its floor, once per scene. CheckLevel then
 * applies the rules to the level's root node. Within it, the talk rule must come last, because the
 * earlier loops collect which talks get started.
 */
#include "level/LevelTrapsCheck.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/scene/SceneNode.h"
#include "player/StageEventTrigger.h"
#include "player/TalkingPerson.h"
#include "player/TriggerZone.h"

namespace {

// Rounds to centimetres. Adding 0.0 turns a negative zero into a plain one: -0.004 rounds to -0
// and would otherwise print as "-0.00".
std::string Metres(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100 + 0.0);
    return text;
}

// Climbs from the node towards the holder, putting each name in front, so a node B under A gives
// "/A/B". The holder's own name is left out.
std::string PathIn(const SceneNode& node, const SceneNode& holder) {
    std::string path;
    for (const SceneNode* n = &node; n && n != &holder; n = n->Parent()) path = "/" + n->Name() + path;
    return path;
}

}  // namespace

// Gives no area when the scene is unknown, fails to build or has no usable plane. The result is
// four plain numbers, so it outlives the temporary holder.
std::optional<PlayArea> LevelTrapsCheck::PlayAreaOf(Engine& engine, const std::string& scene) {
    if (!engine.Content().HasScene(scene)) return std::nullopt;
    SceneNode holder("(play area)");
    if (!engine.Content().BuildChecked("scenes/" + scene + ".json", holder)) return std::nullopt;
    return PlayArea::WidestFloorUnder(holder);
}

// The level must have a parent, because the reported path is cut off there; CheckAll's holder
// fills that role. An empty area switches off only the mark position rule.
int LevelTrapsCheck::CheckLevel(Engine& engine, const std::string& file, SceneNode& level,
                                const std::optional<PlayArea>& area, const std::string& scene) {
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
        // The upper limit applies to height alone, the lower one to all three sides. A trigger of
        // 12 x 2 x 1 m passes, while 1 x 6 x 1 m is too tall and 3 x 2 x 0.1 m too thin.
        if (size.y > TallestTrigger || smallest < SmallestTrigger) {
            report(collider->Node(), "the trigger is " + Metres(size.x) + " x " + Metres(size.y) + " x " + Metres(size.z) +
                                         " m; a trigger stands 0.2 to 5 m on every side (a size in metres wants " +
                                         "\"worldUnits\": true)");
        }
    }
    std::set<const SceneNode*> started;
    auto noteStarts = [&](const WiredEvent& event) {
        for (const WiredCall& call : event.Calls()) {
            // A start is recognised by the operation's name and recorded by its target node, which
            // the last loop compares with the node of each talk.
            if (call.operation && call.operation->name == "StartTalking" && call.target.Get()) started.insert(call.target.Get());
        }
    };
    // A talk may also follow a cut-scene, as the last word after a match.
    for (StageEventTrigger* stage : level.GetComponentsInChildren<StageEventTrigger>(true)) {
        for (const WiredEvent* event : {&stage->onEnableEvent, &stage->customEvent}) noteStarts(*event);
    }
    for (TriggerZone* zone : level.GetComponentsInChildren<TriggerZone>(true)) {
        // Noted before the area test, so a mark still counts as starting its talk when the play
        // area is unknown or the mark lies outside it.
        noteStarts(zone->onPlayerEnter);
        if (!area) continue;
        Vector3 at = zone->Node().Position();
        if (!area->Holds(at)) {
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
    std::map<std::string, std::optional<PlayArea>> areas;
    for (const auto& relative : engine.Content().JsonFilesIn("resources")) {
        std::vector<std::string> parts;
        for (const auto& part : relative) parts.push_back(part.string());
        // resources/Levels/<Chapter>/<Scene>/LevelN.json
        if (parts.size() != 5 || parts[1] != "Levels") continue;
        // For a path such as resources/Levels/A/B/Level3.json the five parts put the scene, B, at
        // index 3.
        const std::string& scene = parts[3];
        auto [entry, added] = areas.try_emplace(scene);
        // An empty result is stored too, so a scene without an area is not built again for its
        // next level.
        if (added) entry->second = PlayAreaOf(engine, scene);
        const std::string file = relative.generic_string();
        SceneNode holder("(level)");
        // A file that does not build, or builds nothing, adds no error to this count. Only the
        // first node under the holder is checked as the level.
        if (!engine.Content().BuildChecked(file, holder) || holder.Children().empty()) continue;
        errors += CheckLevel(engine, file, *holder.Children().front(), entry->second, scene);
    }
    return errors;
}
