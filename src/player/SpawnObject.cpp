/*
 * Puts a character body into the scene and keeps its animator for later calls. On the first frame
 * the player's body index picks a template, the copy is placed under this node, and onSpawn is
 * raised. The trigger, minigame and item operations then work on the remembered animator, so they
 * have an effect only once a body with an animator exists. SpawnItemOnBone is a free function
 * because the cut-scene spawner uses it as well.
 */
#include "player/SpawnObject.h"

#include "core/GameManager.h"
#include "minigames/DanceCompetition.h"
#include "minigames/Quiz.h"
#include "minigames/SportsMatch.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

namespace {
// A null animator and a value outside the three listed both end in null, which the caller treats
// as having no place for the item.
SceneNode* ItemParentBone(Animator* animator, ItemParent parent) {
    if (!animator) return nullptr;
    switch (parent) {
        case ItemParent::RightHand: return animator->GetBoneTransform(HumanBone::RightHand);
        case ItemParent::LeftHand: return animator->GetBoneTransform(HumanBone::LeftHand);
        case ItemParent::Spine: return animator->GetBoneTransform(HumanBone::Spine);
    }
    return nullptr;
}
}  // namespace

// The bone is resolved before anything is created, so a failed lookup leaves no stray copy in the
// scene. The pose is set after parenting and is therefore relative to the bone; rotation is given
// as Euler angles.
SceneNode* SpawnItemOnBone(Animator* animator, ItemParent parent, const std::string& itemTemplate,
                           const Vector3& position, const Vector3& rotation, const Vector3& scale) {
    SceneNode* bone = ItemParentBone(animator, parent);
    if (!bone || itemTemplate.empty()) return nullptr;
    SceneNode* item = bone->GetEngine()->Content().Instantiate(itemTemplate, bone);
    if (!item) return nullptr;
    item->SetLocalPosition(position);
    item->SetLocalEulerAngles(rotation);
    item->SetLocalScale(scale);
    return item;
}

void SpawnObject::OnFirstFrame() {
    if (!isSpawnOnStart) return;
    // Without a game manager, as when a scene runs on its own, body 0 is used.
    int body = GameManager::Instance ? GameManager::Instance->GetPlayerIndex() : 0;
    SpawnObjectMethod(body, Vector3(), Quaternion(), &Node());
}

// An index outside the list creates nothing, yet the rest still runs: an animator kept from an
// earlier call gets the controller again, and onSpawn is raised.
void SpawnObject::SpawnObjectMethod(int i, const Vector3& position, const Quaternion& rotation, SceneNode* parent) {
    if (i >= 0 && i < static_cast<int>(templates.size())) {
        if (SceneNode* actor = GetEngine().Content().Instantiate(templates[i], parent)) {
            actor->SetLocalPosition(position);
            actor->SetLocalRotation(rotation);
            _animator = actor->GetComponentInChildren<Animator>(true);
        }
    }
    if (Animator* animator = _animator.Get(); animator && !animatorControllers.empty() && isPlayer) {
        animator->SetController(animatorControllers[0].Get());
        // This parent hides the parameter of the same name: the quiz is looked for on the parent
        // of the spawner's own node, not on the node the actor was placed under.
        if (SceneNode* parent = Node().Parent()) {
            if (Quiz* quiz = parent->GetComponent<Quiz>()) quiz->SetGirlAnimator(animator);
        }
    }
    // Raised last, so that handlers such as SpawnItem or SetDanceAnimator already find the new
    // animator in place with its controller.
    onSpawn.Invoke();
}

// Does nothing while no animator is held, so the named triggers below may be called before a body
// is spawned.
void SpawnObject::SetTrigger(const char* trigger) {
    if (Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

void SpawnObject::SetHappyTrigger() { SetTrigger("Happy"); }
void SpawnObject::SetSadTrigger() { SetTrigger("Sad"); }
void SpawnObject::SetWritingOnBoardTrigger() { SetTrigger("WritingOnBoard"); }

// Hands over whatever animator is held, which is null when no body has been spawned.
void SpawnObject::SetDanceAnimator() {
    if (auto* contest = GetEngine().Scenes().FindObjectOfType<DanceCompetition>()) contest->SetParticipant(_animator.Get());
}

void SpawnObject::SetSportsMatchAnimator() {
    if (auto* match = GetEngine().Scenes().FindObjectOfType<SportsMatch>()) match->SetPlayerAnimator(_animator.Get());
}

// When the item cannot be created, _item keeps its earlier value.
void SpawnObject::SpawnItem() {
    if (SceneNode* item = SpawnItemOnBone(_animator.Get(), itemParent, itemTemplate, itemPosition, itemRotation,
                                          itemScale)) {
        _item = item;
    }
}

void SpawnObject::Describe(TypeBuilder<SpawnObject>& type) {
    type.Field("isSpawnOnStart", &SpawnObject::isSpawnOnStart)
        .Field("templates", &SpawnObject::templates)
        .Field("isPlayer", &SpawnObject::isPlayer)
        .Field("animatorControllers", &SpawnObject::animatorControllers)
        .Field("onSpawn", &SpawnObject::onSpawn)
        .Field("itemTemplate", &SpawnObject::itemTemplate)
        .Field("itemParent", &SpawnObject::itemParent)
        .Field("itemPosition", &SpawnObject::itemPosition)
        .Field("itemRotation", &SpawnObject::itemRotation)
        .Field("itemScale", &SpawnObject::itemScale)
        .Op("SetHappyTrigger", &SpawnObject::SetHappyTrigger)
        .Op("SetSadTrigger", &SpawnObject::SetSadTrigger)
        .Op("SetWritingOnBoardTrigger", &SpawnObject::SetWritingOnBoardTrigger)
        .Op("SetDanceAnimator", &SpawnObject::SetDanceAnimator)
        .Op("SetSportsMatchAnimator", &SpawnObject::SetSportsMatchAnimator)
        .Op("SpawnItem", &SpawnObject::SpawnItem);
}
