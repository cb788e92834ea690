/*
 * Draws a wardrobe item at activation, builds its model under this node and hands it to the
 * gameplay screens while the player stands in the trigger. OnEnabled leaves its outcome in
 * _textureIndex and ItemObject, and OnTriggerEnter makes no offer unless both are usable. _inside
 * counts the tagged colliders and _offering records that a pop-up was opened, so OnTriggerExit
 * undoes only what an entry did.
 */
#include "player/AttackCollections.h"

#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "platform/anim/Animator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneNode.h"
#include "player/ShopsInventory.h"
#include "player/vPickupItem.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

namespace {
using P = GamePrefsHandler;
using S = ShopsInventory;
}  // namespace

// An excluded number outside 0..count-1, such as -1, takes nothing out of the draw. With count 5
// and excluded 2 there are 4 choices: 0 and 1 stand, 2 becomes 3 and 3 becomes 4.
int AttackCollections::DrawOther(int count, int excluded) {
    int choices = count - (excluded >= 0 && excluded < count ? 1 : 0);
    if (choices <= 0) return -1;
    int drawn = GetEngine().GetRandom().Range(0, choices);
    // Skip over the excluded number, so every other item is equally likely.
    if (excluded >= 0 && excluded < count && drawn >= excluded) ++drawn;
    return drawn;
}

void AttackCollections::OnEnabled() {
    _inside = 0;
    _offering = false;
    ShopsInventory* inventory = GameManager::Instance ? GameManager::Instance->shopsInventory.Get() : nullptr;
    if (!inventory || _collectionType == CollectionType::None) return;
    int category = _collectionType == CollectionType::Hairs     ? S::Hairs
                   : _collectionType == CollectionType::Glasses ? S::Glasses
                   : _collectionType == CollectionType::Clothes ? S::Dresses
                                                                : -1;
    const Shop* shop = inventory->ShopAt(category);
    if (!shop) return;
    length = shop->ItemCount();
    int selected = category == S::Hairs ? P::PlayerHairNo() : category == S::Glasses ? P::PlayerGlassesNo() : P::CurrentPlayerNo();
    int number = DrawOther(length, selected);
    if (number < 0) {
        Debug::Log("AttackCollections " + Node().Name() + ": no item other than the selected one to offer");
        _textureIndex = -1;
        return;
    }
    // Cleared before the new model is built: if Instantiate fails below, the empty reference keeps
    // OnTriggerEnter from offering anything.
    if (SceneNode* shown = ItemObject.Get()) shown->Destroy();
    ItemObject = nullptr;
    std::string itemTemplate;
    if (category == S::Dresses) {
        // Three dress numbers share one body: 6, 7 and 8 all give DressTemplates[2].
        // ClothesTexture gets the full number, which tells them apart.
        size_t body = static_cast<size_t>(number / 3);
        if (body < inventory->DressTemplates.size()) itemTemplate = inventory->DressTemplates[body];
    } else if (number < static_cast<int>(shop->templates.size())) {
        itemTemplate = shop->templates[number];
    }
    SceneNode* model = itemTemplate.empty() ? nullptr : GetEngine().Content().Instantiate(itemTemplate, &Node());
    if (!model) return;
    if (category == S::Dresses) {
        if (auto* material = model->GetComponentInChildren<Material>(true)) material->SetMainTexture(inventory->ClothesTexture(number));
    }
    Animator* animator = model->GetComponent<Animator>();
    if (!animator) animator = model->AddComponent<Animator>();
    if (animator) animator->SetController(runtimeAnimatorController.Get());
    ItemObject = model;
    _textureIndex = number;
}

void AttackCollections::OnTriggerEnter(Collider& other) {
    if (!other.Node().CompareTag(_tagToCompare) || vPickupItem::IsCarried(other.Node())) return;
    // The count rises before the other tests, so entries that bring no offer are counted too. Only
    // the first collider, which finds 0, goes on.
    if (_inside++ > 0 || _textureIndex < 0 || !ItemObject) return;
    GamePlayUIManager* screens = GamePlayUIManager::Instance;
    if (!screens) return;
    if (SharedUI::Instance) SharedUI::Instance->CloseSpecialMenu();
    screens->ItemIndexNumber = _textureIndex;
    screens->_CollectionType = _collectionType;
    screens->SubMenu(P::TryPopUp);
    screens->AttackObjectToDisable = ItemObject.Get();
    _offering = true;
}

void AttackCollections::OnTriggerExit(Collider& other) {
    if (!other.Node().CompareTag(_tagToCompare) || vPickupItem::IsCarried(other.Node())) return;
    // With two colliders inside, the first exit takes 2 to 1 and returns; the second reaches 0 and
    // closes the offer. A count already at 0 is not taken below it.
    if (_inside > 0 && --_inside > 0) return;
    if (!_offering) return;
    _offering = false;
    if (SharedUI::Instance) SharedUI::Instance->SpecialMenus(P::CoinsBar);
    if (GamePlayUIManager* screens = GamePlayUIManager::Instance) {
        screens->CloseSubMenu();
        screens->AttackObjectToDisable = nullptr;
    }
}

// ItemObject and length stay out of the registration because OnEnabled fills them.
void AttackCollections::Describe(TypeBuilder<AttackCollections>& type) {
    type.Field("_tagToCompare", &AttackCollections::_tagToCompare)
        .Field("_collectionType", &AttackCollections::_collectionType)
        .Field("runtimeAnimatorController", &AttackCollections::runtimeAnimatorController);
}
