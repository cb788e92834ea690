#pragma once
// An object the player can pick up: on the player's touch it leaves physics, settles into the hand
// bone for its ItemType over one second, becomes the player's object in hand, steps the task line
// and fires onPick. The change is one-way; the component switches itself off once picked.
#include <string>

#include "platform/event/WiredEvent.h"
#include "platform/kit/DelayedRemoval.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "player/ItemType.h"

class vPickupItem : public Component, public PhysicsListener {
public:
    std::string itemName;
    Vector3 objectPosInHand;
    Vector3 objectRotInHand;
    Vector3 objectScaleInHand{1, 1, 1};
    ItemType itemType = ItemType::RightHand;
    Ref<Rigidbody> rb;
    WiredEvent onPick;

    void ItemPicking();
    void CurveMovementToTarget(SceneNode* target);

    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    // A held item keeps the player's tag, so whatever listens for the player asks this too.
    static bool IsCarried(const SceneNode& node);

    static void Describe(TypeBuilder<vPickupItem>& type);

private:
    SceneNode* HandBone() const;
    void RemoveBody();
    void DisableCollider();
    Routine Settle();

    Ref<DelayedRemoval> _delayedRemoval;
    float _fraction = 0.0f;
};
