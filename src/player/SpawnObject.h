#pragma once
// Creates a copy of the player's chosen character body as an actor in a scene, drives its animator
// triggers and can put an item into its hand.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/event/WiredEvent.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "player/ItemParent.h"

class SpawnObject : public Component {
public:
    bool isSpawnOnStart = true;
    std::vector<std::string> templates;  // by body index 0-2
    bool isPlayer = false;
    std::vector<Ref<AnimatorController>> animatorControllers;
    WiredEvent onSpawn;
    std::string itemTemplate;
    ItemParent itemParent = ItemParent::RightHand;
    Vector3 itemPosition;
    Vector3 itemRotation;
    Vector3 itemScale{1, 1, 1};

    void SpawnObjectMethod(int i, const Vector3& position, const Quaternion& rotation, SceneNode* parent);
    Animator* GetAnimator() const { return _animator.Get(); }
    void SetHappyTrigger();
    void SetSadTrigger();
    void SetWritingOnBoardTrigger();
    void SetDanceAnimator();
    void SetSportsMatchAnimator();
    void SpawnItem();
    SceneNode* GetItem() const { return _item.Get(); }

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<SpawnObject>& type);

private:
    void SetTrigger(const char* trigger);

    Ref<Animator> _animator;
    Ref<SceneNode> _item;
};

// Creates an actor's item under the rig's bone chosen by `parent`, at the given local pose; null when
// the actor has no such bone or the template does not load.
SceneNode* SpawnItemOnBone(Animator* animator, ItemParent parent, const std::string& itemTemplate,
                           const Vector3& position, const Vector3& rotation, const Vector3& scale);
