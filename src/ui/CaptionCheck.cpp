/*
 * Builds each JSON resource in a temporary node tree and inspects the cut-scene players in it. For
 * each activation track it finds the bound node and reports it if it is active and has a text
 * label on or below it. The counts of all files are added up for the caller.
 */
#include "ui/CaptionCheck.h"

#include <filesystem>
#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"
#include "platform/timeline/CutscenePlayer.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/ui/TextLabel.h"

namespace fs = std::filesystem;

namespace {
// Paths are below the resource's root, as the other checks name nodes.
std::string PathBelow(const SceneNode& node, const SceneNode& root) {
    std::string path;
    // Walks up and puts each name in front: Text inside Panel gives "/Panel/Text", and the root
    // itself gives an empty path.
    for (const SceneNode* n = &node; n && n != &root; n = n->Parent()) path = "/" + n->Name() + path;
    return path;
}

// Built as the check builds it, so captions that templates bring are seen too.
int CheckResource(Engine& engine, const std::string& file) {
    SceneNode holder("(captions)");
    // A file that does not build, or builds no node, adds nothing to this count.
    if (!engine.Content().BuildChecked(file, holder) || holder.Children().empty()) return 0;
    const SceneNode& root = *holder.Children().front();
    int problems = 0;
    for (CutscenePlayer* player : root.GetComponentsInChildren<CutscenePlayer>(true)) {
        const TimelineAsset* timeline = player->timeline.Get();
        if (!timeline) continue;
        for (const TimelineTrack& track : timeline->tracks) {
            if (track.kind != TimelineTrackKind::Activation || track.binding.empty()) continue;
            const SceneNode* shown = player->Node().Find(track.binding);
            // ActiveSelf looks at the node's own setting, so a caption authored active is found
            // even under an inactive parent.
            if (!shown || !shown->ActiveSelf() || shown->GetComponentsInChildren<TextLabel>(true).empty()) continue;
            engine.GetLog().Error(file + ": node " + PathBelow(*shown, root) + ": a caption the cut-scene '" + timeline->Id() +
                                  "' shows is authored active, so it stays on after the cut-scene; author it inactive");
            ++problems;
        }
    }
    return problems;
}
}  // namespace

int CheckCutsceneCaptions(Engine& engine) {
    int problems = 0;
    for (const fs::path& file : engine.Content().JsonFilesIn("resources")) problems += CheckResource(engine, file.generic_string());
    return problems;
}
