/*
 * Moves an item from the level into the player's hand in one of two ways. A touch goes through
 * OnTriggerEnter, which updates the controls, lets Settle glide the item into place and fires
 * onPick; ItemPicking puts it there at once, without onPick or the task step. Both drop the
 * rigidbody, disable the collider, give the item the player's tag and the held layer, and switch
 * this component off. That disabled state is the record of being carried, which IsCarried reads.
 */
#include "player/vPickupItem.h"

#include <algorithm>

#include "core/PickableItemsInventory.h"
#include "level/GamePlayManager.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneNode.h"
#include "player/Controls.h"
#include "player/CurveMovement.h"
#include "player/PickupHold.h"
#include "player/PlayerController.h"
#include "ui/GamePlayUIManager.h"

namespace {
constexpr float SettleSpeed = 1.0f;
constexpr int HeldLayer = 8;
}  // namespace

void vPickupItem::OnFirstFrame() {
    // A body wired in the content is kept; otherwise the node's own is looked up.
    if (!rb) rb = Node().GetComponent<Rigidbody>();
    _delayedRemoval = Node().GetComponent<DelayedRemoval>();
}

void vPickupItem::OnTriggerEnter(Collider& other) {
    // The tag alone is not enough: an item already in the hand has it too and would pick up this
    // one.
    if (!other.Node().CompareTag("Player") || IsCarried(other.Node())) return;
    RemoveBody();
    PlayerController* player = GamePlayManager::CurrentPlayer();
    if (player && player->CurrentGenericAction()) player->CurrentGenericAction()->SetActive(false);
    if (Controls* controls = GamePlayUIManager::HudControls()) {
        controls->EnableActionBtn(false);
        controls->SetCurrentTask(0.5f);
    }
    if (player) player->SetPickBoxes(false);
    DisableCollider();
    // The settling routine is started on a PickupHold, added when absent, because this component
    // is disabled a few lines below.
    PickupHold* host = Node().GetComponent<PickupHold>();
    if (!host) host = Node().AddComponent<PickupHold>();
    host->StartRoutine(Settle());
    Node().SetTag("Player");
    Node().SetLayer(HeldLayer);
    if (player) player->SetObjectInHand(&Node());
    // From here IsCarried answers true for the item, so this comes before onPick, whose calls may
    // ask.
    SetEnabled(false);
    onPick.Invoke();
    if (DelayedRemoval* removal = _delayedRemoval.Get()) removal->SetEnabled(true);
}

bool vPickupItem::IsCarried(const SceneNode& node) {
    // Searches up the hierarchy, so a collider on a child node of the item counts as carried too.
    const vPickupItem* item = node.GetComponentInParent<vPickupItem>();
    return item && !item->Enabled();
}

void vPickupItem::ItemPicking() {
    // Looked up again because this can be called before OnFirstFrame has run.
    if (!rb) rb = Node().GetComponent<Rigidbody>();
    RemoveBody();
    DisableCollider();
    // The pose set below is local, so the hand has to be the parent first. Without a bone the item
    // keeps its parent and takes the pose relative to that.
    if (SceneNode* bone = HandBone()) Node().SetParent(bone, true);
    Node().SetLocalPosition(objectPosInHand);
    Node().SetLocalRotation(Quaternion::Euler(objectRotInHand));
    Node().SetLocalScale(objectScaleInHand);
    Node().SetTag("Player");
    Node().SetLayer(HeldLayer);
    if (PlayerController* player = GamePlayManager::CurrentPlayer()) player->SetObjectInHand(&Node());
    SetEnabled(false);
}

void vPickupItem::CurveMovementToTarget(SceneNode* target) {
    CurveMovement* curve = Node().GetComponent<CurveMovement>();
    // Checked before reparenting, so an item without a CurveMovement stays where it is.
    if (!curve || !target) return;
    Node().SetParent(target, true);
    curve->SetTarget(target);
    curve->Move(Node().Position(), 0.0f);
}

SceneNode* vPickupItem::HandBone() const {
    PlayerController* player = GamePlayManager::CurrentPlayer();
    Animator* rig = player ? player->animator.Get() : nullptr;
    if (!rig) return nullptr;
    switch (itemType) {
        case ItemType::LeftHand: return rig->GetBoneTransform(HumanBone::LeftHand);
        case ItemType::RightHand: return rig->GetBoneTransform(HumanBone::RightHand);
        // An item for both hands hangs from the spine, so it follows the torso rather than either
        // arm.
        case ItemType::BothHands: return rig->GetBoneTransform(HumanBone::Spine);
    }
    return nullptr;
}

void vPickupItem::RemoveBody() {
    if (Rigidbody* body = rb.Get()) {
        body->SetEnabled(false);  // removal is deferred; stop it falling this frame already
        Node().RemoveComponent(body);
        // Makes a second call do nothing.
        rb = nullptr;
    }
}

void vPickupItem::DisableCollider() {
    // Only the first of box, mesh, sphere; we have no mesh colliders.
    if (BoxCollider* box = Node().GetComponent<BoxCollider>()) {
        box->SetEnabled(false);
    } else if (SphereCollider* sphere = Node().GetComponent<SphereCollider>()) {
        sphere->SetEnabled(false);
    }
}

// Each step blends from the current pose, not from the starting one, so the item closes in faster
// than linearly. With steps of 0.25 the distance left is 0.75, 0.375, about 0.09 and then 0 of the
// original.
Routine vPickupItem::Settle() {
    Quaternion required = Quaternion::Euler(objectRotInHand);
    if (SceneNode* bone = HandBone()) Node().SetParent(bone, true);
    Clock& clock = GetEngine().GetClock();
    while (_fraction < 1.0f) {
        _fraction += clock.DeltaTime() * SettleSpeed;
        // The last frame usually passes 1, such as 0.99 + 0.02 = 1.01; the cap makes it land
        // exactly on the hand pose.
        float f = std::min(1.0f, _fraction);
        SceneNode& node = Node();
        node.SetLocalPosition(Vector3::Lerp(node.LocalPosition(), objectPosInHand, f));
        node.SetLocalRotation(Quaternion::Lerp(node.LocalRotation(), required, f));
        node.SetLocalScale(Vector3::Lerp(node.LocalScale(), objectScaleInHand, f));
        co_await NextFrame{};
    }
    // Back to zero so that another run would go through its loop again.
    _fraction = 0.0f;
}

void vPickupItem::Describe(TypeBuilder<vPickupItem>& type) {
    type.Field("itemName", &vPickupItem::itemName)
        .Field("objectPosInHand", &vPickupItem::objectPosInHand)
        .Field("objectRotInHand", &vPickupItem::objectRotInHand)
        .Field("objectScaleInHand", &vPickupItem::objectScaleInHand)
        .Field("itemType", &vPickupItem::itemType)
        .Field("rb", &vPickupItem::rb)
        .Field("onPick", &vPickupItem::onPick)
        .Op("ItemPicking", &vPickupItem::ItemPicking)
        .Op("CurveMovementToTarget", &vPickupItem::CurveMovementToTarget)
        .Check([](vPickupItem& pickup, LoadContext& context) {
            // The hand is filled again from the inventory (a controller swap), so a name it lacks is lost there.
            bool anyInventory = false;
            // The name may be in any of the loaded inventories; the first match ends the check.
            for (DataAsset* asset : context.AllAssets()) {
                auto* inventory = dynamic_cast<PickableItemsInventory*>(asset);
                if (!inventory) continue;
                anyInventory = true;
                for (const PickableItem& item : inventory->pickableItems)
                    if (item.itemName == pickup.itemName) return;
            }
            // With no inventory loaded there is nothing to compare with, so no error is raised.
            if (!anyInventory) return;
            context.field = "itemName";
            context.Error("item '" + pickup.itemName + "' is not in the item inventory (PickableItemsInventory)");
            // Cleared so that later errors in this context are not put down to itemName.
            context.field.clear();
        });
}
