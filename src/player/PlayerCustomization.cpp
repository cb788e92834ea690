/*
 * Dresses the character: hair and glasses are models under attachment nodes, and a dress is a
 * texture on the body's material. OnEnabled first puts on the saved look and then, in a level,
 * items being tried out, so the latter win. Reward events go through the same ItemTemplate and
 * ApplyProp path and record hair and glasses trials in the game manager, from where the next
 * OnEnabled repeats them. TextureIndex, HairIndex and GlassesIndex work the other way, finding
 * shop numbers from what is shown.
 */
#include "player/PlayerCustomization.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "level/GamePlayManager.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneNode.h"
#include "player/PropProperties.h"
#include "player/WardrobeSaves.h"
#include "ui/GamePlayUIManager.h"

namespace {
using P = GamePrefsHandler;
using S = ShopsInventory;
}  // namespace

void PlayerCustomization::OnCreated() {
    if (GameManager::Instance) _shopsInventory = GameManager::Instance->shopsInventory.Get();
    _animator = GetComponent<Animator>();
}

// Falls back to the game manager when OnCreated found no inventory or the cached one has gone, so
// callers still have to handle null.
ShopsInventory* PlayerCustomization::Inventory() const {
    if (ShopsInventory* inventory = _shopsInventory.Get()) return inventory;
    return GameManager::Instance ? GameManager::Instance->shopsInventory.Get() : nullptr;
}

void PlayerCustomization::OnEnabled() {
    EventManager::OnInGameClothesRewardEvent.Subscribe(this, &PlayerCustomization::GetClothesRewardReward);
    EventManager::OnInGameHairsRewardEvent.Subscribe(this, &PlayerCustomization::GetHairsRewardReward);
    EventManager::OnInGameGlassesRewardEvent.Subscribe(this, &PlayerCustomization::GetGlassesRewardReward);

    // Hair 0 is the default and is unlocked before the saved number is read.
    if (!P::IsPlayerHairUnlocked(0)) WardrobeSaves::UnlockAndSelect(ShopType::Hairs, 0);
    ApplyProp(ItemTemplate(S::Hairs, P::PlayerHairNo()), ShopType::Hairs);
    int savedGlasses = P::PlayerGlassesNo();
    // Glasses are optional: a negative or locked number hides the pair shown instead of choosing a
    // default.
    if (savedGlasses >= 0 && P::IsPlayerGlassesUnlocked(savedGlasses)) {
        ApplyProp(ItemTemplate(S::Glasses, savedGlasses), ShopType::Glasses);
    } else if (SceneNode* shown = _tempGlasses.Get()) {
        shown->SetActive(false);
    }

    // Without the gameplay UI there is no level running, and hair and glasses are all that is
    // applied.
    if (!GamePlayUIManager::Instance) return;
    // Bodies are shared by three dresses, so a level's body starts in its authored texture; put on
    // the saved dress when it is one of this body's.
    int dress = P::CurrentPlayerNo();
    // Three dresses in a row share a body, so dress 4 belongs to body 1 (4 / 3). BodyIndex is -1
    // when the material's texture matches no dress, and the texture is then left as it is.
    if (dress >= 0 && dress < S::DressCount && BodyIndex() >= 0 && dress / 3 == BodyIndex())
        ApplyClothesReward(dress);
    GameManager* game = GameManager::Instance;
    if (!game) return;
    // Tried items come after the saved ones so that they replace them. A tried dress goes to the
    // level manager, not to this body's material.
    if (game->HairsTryReward.active) ApplyProp(ItemTemplate(S::Hairs, game->HairsTryReward.index), ShopType::Hairs);
    if (game->GlassesTryReward.active)
        ApplyProp(ItemTemplate(S::Glasses, game->GlassesTryReward.index), ShopType::Glasses);
    if (game->ClothesTryReward.active && GamePlayManager::Instance)
        GamePlayManager::Instance->CheckPlayerModelCorrect(game->ClothesTryReward.index);
}

void PlayerCustomization::OnDisabled() {
    EventManager::OnInGameClothesRewardEvent.Unsubscribe(this, &PlayerCustomization::GetClothesRewardReward);
    EventManager::OnInGameHairsRewardEvent.Unsubscribe(this, &PlayerCustomization::GetHairsRewardReward);
    EventManager::OnInGameGlassesRewardEvent.Unsubscribe(this, &PlayerCustomization::GetGlassesRewardReward);
}

// Gives an empty path when there is no inventory, no such shop, an empty shop or no template for
// the item. ApplyProp takes an empty path as nothing to do.
std::string PlayerCustomization::ItemTemplate(int category, int number) const {
    const ShopsInventory* inventory = Inventory();
    const Shop* shop = inventory ? inventory->ShopAt(category) : nullptr;
    if (!shop || shop->ItemCount() == 0) return "";
    int item = inventory->Item(category, number, "PlayerCustomization");
    return item < static_cast<int>(shop->templates.size()) ? shop->templates[item] : "";
}

void PlayerCustomization::ApplyProp(const std::string& templatePath, ShopType type) {
    // The tracked model and the attachment node are picked by the same type. Any type other than
    // hair or glasses gives null for both and ends below.
    Ref<SceneNode>* current = type == ShopType::Hairs ? &_tempHairs : type == ShopType::Glasses ? &_tempGlasses : nullptr;
    SceneNode* point = type == ShopType::Hairs ? hairs.Get() : type == ShopType::Glasses ? glasses.Get() : nullptr;
    if (!current || !point || templatePath.empty()) return;
    ContentLibrary& content = GetEngine().Content();
    std::string name = ShopsInventory::TemplateName(content, templatePath);
    // A model already under the attachment node is shown again instead of being created a second
    // time. This path plays no effect or sound.
    for (size_t i = 0; i < point->ChildCount(); ++i) {
        SceneNode* child = point->Child(i);
        if (child->Name().find(name) == std::string::npos) continue;
        // Hides the previous model unless it is the one asked for, so two are not shown together.
        if (SceneNode* shown = current->Get(); shown && shown != child) shown->SetActive(false);
        child->SetActive(true);
        *current = child;
        return;
    }
    // The old model is hidden before the new one is created, so if creation fails nothing is shown
    // in its place.
    if (SceneNode* shown = current->Get()) shown->SetActive(false);
    ShowEffect(0);
    SceneNode* model = content.Instantiate(templatePath, point);
    if (!model) return;
    if (PropProperties* pose = model->GetComponent<PropProperties>()) pose->SetObjectTransform(0);
    *current = model;
    // A new model takes the character's current layer, not the one in its template.
    SetLayerRecursively(model, Node().Layer());
}

void PlayerCustomization::ApplyNewClothes(Sprite* texture) {
    // The material is also the record of the dress worn: TextureIndex reads it back, so no
    // separate number has to be kept in step.
    if (Material* material = playerMaterial.Get()) material->SetMainTexture(texture);
}

void PlayerCustomization::ApplyClothesReward(int index) {
    const ShopsInventory* inventory = Inventory();
    if (!inventory) return;
    ApplyNewClothes(inventory->ClothesTexture(inventory->Item(S::Dresses, index, "PlayerCustomization")));
}

// 1 hides the hair and 2 the glasses. The model stays attached and tracked, so ApplyProp can show
// it again, while ShownIndex gives -1 for it.
void PlayerCustomization::HideTempProp(int shopType) {
    SceneNode* shown = shopType == 1 ? _tempHairs.Get() : shopType == 2 ? _tempGlasses.Get() : nullptr;
    if (shown) shown->SetActive(false);
}

void PlayerCustomization::PlayAnimation() {
    // Looks the animator up again if the cached reference is empty, for example when this is
    // called before OnCreated.
    if (Animator* animator = _animator ? _animator.Get() : GetComponent<Animator>()) animator->SetTrigger("Pose");
}

void PlayerCustomization::SetAnimatorController(AnimatorController* controller) {
    if (Animator* animator = _animator ? _animator.Get() : GetComponent<Animator>()) animator->SetController(controller);
}

void PlayerCustomization::SetLayerRecursively(SceneNode* node, int layerNo) {
    if (!node) return;
    node->SetLayer(layerNo);
    // Reaches the node and its direct children; deeper nodes keep their layer.
    for (size_t i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetLayer(layerNo);
}

void PlayerCustomization::ShowEffect(int index) {
    if (effects.empty()) return;
    for (Ref<SceneNode>& effect : effects) {
        // All effects go off first, so at most one from the list is left on. An index out of range
        // still plays the sound but shows none.
        if (effect) effect->SetActive(false);
    }
    if (SoundController::Instance) SoundController::Instance->PlayPickUpSound();
    if (index >= 0 && index < static_cast<int>(effects.size()) && effects[index]) effects[index]->SetActive(true);
}

int PlayerCustomization::TriedItem() const {
    // Without the gameplay UI this falls back to item 0.
    return GamePlayUIManager::Instance ? GamePlayUIManager::Instance->ItemIndexNumber : 0;
}

void PlayerCustomization::GetHairsRewardReward() {
    _itemIndex = TriedItem();
    ApplyProp(ItemTemplate(S::Hairs, _itemIndex), ShopType::Hairs);
    // Stored outside this character, so another one enabled later in a level wears the tried hair
    // too.
    if (GameManager::Instance) GameManager::Instance->HairsTryReward = TryReward{true, _itemIndex};
}

void PlayerCustomization::GetGlassesRewardReward() {
    _itemIndex = TriedItem();
    ApplyProp(ItemTemplate(S::Glasses, _itemIndex), ShopType::Glasses);
    if (GameManager::Instance) GameManager::Instance->GlassesTryReward = TryReward{true, _itemIndex};
}

void PlayerCustomization::GetClothesRewardReward() {
    _itemIndex = TriedItem();
    // The level manager is given the number because a dress may belong to a different body than
    // this one.
    if (GamePlayManager::Instance) GamePlayManager::Instance->CheckPlayerModelCorrect(_itemIndex);
}

int PlayerCustomization::TextureIndex() const {
    const ShopsInventory* inventory = Inventory();
    const Material* material = playerMaterial.Get();
    if (!inventory || !material || !material->MainTexture()) return -1;
    for (int dress = 0; dress < S::DressCount; ++dress) {
        // Compares the texture objects themselves, so a copy with the same picture would not
        // match. The first matching dress wins.
        if (inventory->ClothesTexture(dress) == material->MainTexture()) return dress;
    }
    return -1;
}

int PlayerCustomization::BodyIndex() const {
    int texture = TextureIndex();
    // The -1 is passed on before dividing, since -1 / 3 is 0 in C++ and would name the first body.
    return texture < 0 ? -1 : texture / 3;
}

int PlayerCustomization::ShownIndex(int category, SceneNode* shown) const {
    const ShopsInventory* inventory = Inventory();
    const Shop* shop = inventory ? inventory->ShopAt(category) : nullptr;
    // A hidden model counts as not worn.
    if (!shop || !shown || !shown->ActiveSelf()) return -1;
    ContentLibrary& content = GetEngine().Content();
    for (size_t i = 0; i < shop->templates.size(); ++i) {
        // Needs the exact template name, so a model renamed after creation gives -1.
        if (shown->Name() == ShopsInventory::TemplateName(content, shop->templates[i])) return static_cast<int>(i);
    }
    return -1;
}

int PlayerCustomization::HairIndex() const { return ShownIndex(S::Hairs, _tempHairs.Get()); }
int PlayerCustomization::GlassesIndex() const { return ShownIndex(S::Glasses, _tempGlasses.Get()); }

void PlayerCustomization::Describe(TypeBuilder<PlayerCustomization>& type) {
    type.Field("hairs", &PlayerCustomization::hairs)
        .Field("glasses", &PlayerCustomization::glasses)
        .Field("effects", &PlayerCustomization::effects)
        .Field("playerMaterial", &PlayerCustomization::playerMaterial)
        .Op("ApplyClothesReward", &PlayerCustomization::ApplyClothesReward)
        .Op("HideTempProp", &PlayerCustomization::HideTempProp)
        .Op("PlayAnimation", &PlayerCustomization::PlayAnimation)
        .Op("ShowEffect", &PlayerCustomization::ShowEffect);
}
