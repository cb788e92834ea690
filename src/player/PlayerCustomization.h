#pragma once
// Dresses a character: the wardrobe preview and every playable body. Hair and glasses models are
// created under the head's attachment points once and reused (one of each kind active); the clothes
// are the main texture of the body's own material. In a level it also answers the try-out events:
// the tried item goes on at once and is recorded in the game manager, never saved as unlocked.
//
// Becoming active: saved hair, saved glasses when unlocked, and in a gameplay scene the saved dress
// texture (when it belongs to this body) and then any active tries.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "player/ShopType.h"
#include "player/ShopsInventory.h"

template <class T> class TypeBuilder;

class PlayerCustomization : public Component {
public:
    Ref<SceneNode> hairs;    // attachment point of hair models
    Ref<SceneNode> glasses;  // attachment point of glasses models
    std::vector<Ref<SceneNode>> effects;
    Ref<Material> playerMaterial;

    // Shows the hair (Hairs) or glasses (Glasses) model of this template; other types do nothing.
    void ApplyProp(const std::string& templatePath, ShopType type);
    void ApplyNewClothes(Sprite* texture);
    void ApplyClothesReward(int index);
    // 1 hides the hair model, 2 the glasses model; other values do nothing.
    void HideTempProp(int shopType);
    void PlayAnimation();
    void SetAnimatorController(AnimatorController* controller);
    // The node and its direct children.
    static void SetLayerRecursively(SceneNode* node, int layerNo);
    void ShowEffect(int index);

    void GetClothesRewardReward();
    void GetHairsRewardReward();
    void GetGlassesRewardReward();

    // What the character shows, as item numbers; -1 where nothing (or nothing known) is shown.
    int BodyIndex() const;
    int TextureIndex() const;
    int HairIndex() const;
    int GlassesIndex() const;
    SceneNode* TempHairs() const { return _tempHairs.Get(); }
    SceneNode* TempGlasses() const { return _tempGlasses.Get(); }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<PlayerCustomization>& type);

private:
    // Taken when created; a body built inactive is dressed before that, so it is fetched then too.
    ShopsInventory* Inventory() const;
    // The template of item `number` of a category, after the range fallback; empty without one.
    std::string ItemTemplate(int category, int number) const;
    int ShownIndex(int category, SceneNode* shown) const;
    int TriedItem() const;

    Ref<ShopsInventory> _shopsInventory;
    Ref<SceneNode> _tempHairs;
    Ref<SceneNode> _tempGlasses;
    Ref<Animator> _animator;
    int _itemIndex = 0;
};
