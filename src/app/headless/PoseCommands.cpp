#include "app/headless/PoseCommands.h"

#include "app/headless/DumpValues.h"
#include "app/headless/HeadlessRunner.h"
#include "level/GamePlayManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "player/PlayerController.h"

namespace {
using ordered_json = nlohmann::ordered_json;

ordered_json Point(const Vector3& v) {
    return ordered_json::array({DumpValues::Rounded(v.x), DumpValues::Rounded(v.y), DumpValues::Rounded(v.z)});
}

ordered_json TextOrNull(const std::string& text) { return text.empty() ? ordered_json(nullptr) : ordered_json(text); }

ordered_json Hand(const Animator& animator, const char* joint) {
    const CharacterModel* model = animator.Model();
    const PosedSkeleton& pose = animator.Pose();
    int index = model ? model->skeleton.IndexOf(joint) : -1;
    if (index < 0 || static_cast<size_t>(index) >= pose.jointModel.size()) return nullptr;
    const Matrix4x4& m = pose.jointModel[static_cast<size_t>(index)];
    return Point(animator.Node().TransformPoint({m(0, 3), m(1, 3), m(2, 3)}));
}

ordered_json Pose(const Animator* animator) {
    if (!animator) return nullptr;
    const CharacterModel* model = animator->Model();
    return {{"state", TextOrNull(animator->CurrentStateName())},
            {"clip", TextOrNull(animator->PlayingClip())},
            {"joints", model ? model->skeleton.JointCount() : 0},
            {"leftHand", Hand(*animator, "LeftHand")},
            {"rightHand", Hand(*animator, "RightHand")}};
}

// A body template's own node is named after the template; its holder names the person.
std::string PersonName(const SceneNode& node) {
    const SceneNode* named = &node;
    while (named->Name() == "PersonShape" && named->Parent()) named = named->Parent();
    return named->Name();
}

const Animator* PlayerAnimator() {
    PlayerController* player = GamePlayManager::CurrentPlayer();
    return player ? player->animator.Get() : nullptr;
}
}  // namespace

void AddPoseCommands(HeadlessRunner& runner) {
    const HeadlessRunner::DumpField* player = runner.FindDumpField("player");
    HeadlessRunner::DumpField base = player ? *player : HeadlessRunner::DumpField();
    runner.AddDumpField("player", [base](Engine& engine) -> ordered_json {
        ordered_json record = base ? base(engine) : ordered_json(nullptr);
        if (record.is_object()) record["pose"] = Pose(PlayerAnimator());
        return record;
    });
    runner.AddDumpField("people", [](Engine& engine) -> ordered_json {
        if (!GamePlayManager::Instance) return nullptr;
        const Animator* playerAnimator = PlayerAnimator();
        ordered_json people = ordered_json::array();
        engine.Scenes().ForEachNode([&](SceneNode& node) {
            if (!node.ActiveInHierarchy()) return;
            for (Animator* animator : node.GetComponents<Animator>()) {
                if (animator == playerAnimator || !animator->Model() || !animator->IsActiveAndEnabled()) continue;
                people.push_back({{"name", PersonName(node)}, {"position", Point(node.Position())}, {"pose", Pose(animator)}});
            }
        });
        return people;
    });
}
