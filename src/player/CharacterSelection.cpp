/*
 * Runs the wardrobe: OnMainButtonClick opens a category, OnItemClick previews an item, and a coin
 * purchase or an advert reward ends in UnlockCurrentItem. _currentShopTypeIndex and
 * _currentItemIndex tie these together, since buying acts on whatever they name at that moment.
 * WardrobeSaves holds what is owned and chosen; locks and price are drawn from it, so a save has
 * to come before they are refreshed. The body on show is kept in player, while bodies made earlier
 * stay inactive under the spawn point for reuse.
 */
#include "player/CharacterSelection.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "economy/CurrencyCounter.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/WardrobeSaves.h"
#include "services/AdsCaller.h"
#include "services/Callbacks.h"
#include "ui/SharedUI.h"

namespace {
using P = GamePrefsHandler;
constexpr float GridGap = 20.0f;

void OpenSubMenu(const char* name) {
    if (SharedUI::Instance) SharedUI::Instance->SubMenu(name);
}

void SetLayerDeep(SceneNode& node, int layer) {
    node.SetLayer(layer);
    for (size_t i = 0; i < node.ChildCount(); ++i) SetLayerDeep(*node.Child(i), layer);
}

SceneNode* ChildNamed(SceneNode* node, const char* name) { return node ? node->Find(name) : nullptr; }
}  // namespace

void CharacterSelection::OnCreated() {
    if (GameManager::Instance) _shopsInventory = GameManager::Instance->shopsInventory.Get();
}

// The subscription made here is dropped in OnDisabled, so a reward earned while the menu is closed
// does not unlock a wardrobe item.
void CharacterSelection::OnEnabled() {
    _currentShopTypeIndex = 0;
    Callbacks::OnRewardItem.Subscribe(this, &CharacterSelection::RewardItem);
    _shops = _shopsInventory ? &_shopsInventory->GetShop() : nullptr;
    OnMainButtonClick(0);
    if (SceneNode* stage = environment.Get()) stage->SetActive(true);
}

void CharacterSelection::OnDisabled() {
    Callbacks::OnRewardItem.Unsubscribe(this, &CharacterSelection::RewardItem);
    if (SceneNode* stage = environment.Get()) stage->SetActive(false);
}

const Shop* CharacterSelection::CurrentShop() const {
    return _shopsInventory ? _shopsInventory->ShopAt(_currentShopTypeIndex) : nullptr;
}

ShopType CharacterSelection::TypeOf(int category) const {
    const Shop* shop = _shopsInventory ? _shopsInventory->ShopAt(category) : nullptr;
    return shop ? shop->shopType : ShopType::None;
}

std::vector<Ref<SceneNode>>* CharacterSelection::ButtonsOf(int category) {
    switch (category) {
        case ShopsInventory::Dresses: return &dressesButtons;
        case ShopsInventory::Hairs: return &hairsButtons;
        case ShopsInventory::Glasses: return &glassesButtons;
        default: return nullptr;
    }
}

// Empty when the shop is missing, has no items, or its template list is shorter than the item
// number.
std::string CharacterSelection::ItemTemplate(int category, int number) const {
    const Shop* shop = _shopsInventory ? _shopsInventory->ShopAt(category) : nullptr;
    if (!shop || shop->ItemCount() == 0) return "";
    int item = _shopsInventory->Item(category, number, "CharacterSelection");
    return item < static_cast<int>(shop->templates.size()) ? shop->templates[item] : "";
}

void CharacterSelection::OnMainButtonClick(int i) {
    _currentShopTypeIndex = i;
    for (size_t tab = 0; tab < categoryButtons.size(); ++tab) {
        if (SceneNode* mark = categoryButtons[tab].Get()) mark->SetActive(static_cast<int>(tab) == i);
    }
    // Has to run before the lines below: it puts a dress number in _currentItemIndex and may show
    // the buy buttons, and both are then set again for the opened category. It also swaps a
    // previewed body back for the saved one.
    RefreshPreview();
    // What was only previewed on the tab left behind goes; the saved look comes back.
    RestoreSavedLook();
    ShowGrid(i);
    ShowBuyButtons(false);
    if (const Shop* shop = CurrentShop()) {
        _currentItemIndex = WardrobeSaves::Selection(shop->shopType);
        ShowPrice(*shop, _currentItemIndex);
    }
    // The scroll view must move the grid that is now visible, so its content follows the tab.
    if (ScrollRect* scroll = scrollRect.Get(); scroll && i >= 0 && i < static_cast<int>(itemsContainers.size()))
        scroll->content = itemsContainers[i].Get();
}

// Looks under the spawn point for a body made earlier. A child fits when its name contains the
// template's name and it carries a PlayerCustomization, so template names must stay distinct under
// that test. Hair and glasses are left as they were on that body. False tells the caller to create
// one.
bool CharacterSelection::SwitchToExistingBody(const std::string& bodyTemplate, int dress) {
    SceneNode* spawn = playerSpawnPoint.Get();
    if (!spawn || bodyTemplate.empty()) return false;
    std::string name = ShopsInventory::TemplateName(GetEngine().Content(), bodyTemplate);
    for (size_t c = 0; c < spawn->ChildCount(); ++c) {
        SceneNode* child = spawn->Child(c);
        if (child->Name().find(name) == std::string::npos) continue;
        auto* body = child->GetComponent<PlayerCustomization>();
        if (!body) continue;
        if (PlayerCustomization* shown = player.Get(); shown && shown != body) shown->Node().SetActive(false);
        child->SetActive(true);
        player = body;
        body->ApplyClothesReward(dress);
        return true;
    }
    return false;
}

// Returns the new body without touching player or the body on show; both callers do that
// themselves. A node lacking PlayerCustomization is destroyed again, so a null result leaves
// nothing extra under the spawn point.
PlayerCustomization* CharacterSelection::CreateBody(const std::string& bodyTemplate) {
    SceneNode* spawn = playerSpawnPoint.Get();
    if (!spawn || bodyTemplate.empty()) return nullptr;
    SceneNode* node = GetEngine().Content().Instantiate(bodyTemplate, spawn);
    if (!node) return nullptr;
    auto* body = node->GetComponent<PlayerCustomization>();
    if (!body) {
        Debug::LogError("CharacterSelection: the body template " + bodyTemplate + " has no PlayerCustomization");
        node->Destroy();
        return nullptr;
    }
    SetLayerDeep(*node, PreviewLayer);
    return body;
}

void CharacterSelection::RefreshPreview() {
    int dress = P::CurrentPlayerNo();
    std::string bodyTemplate = _shopsInventory ? _shopsInventory->GetPlayerTemplate(dress) : "";
    // A dress number without a template is replaced by the one Item returns, and the replacement
    // serves for both the template and the dress applied.
    if (bodyTemplate.empty() && _shopsInventory) {
        dress = _shopsInventory->Item(ShopsInventory::Dresses, dress, "CharacterSelection");
        bodyTemplate = _shopsInventory->GetPlayerTemplate(dress);
    }
    _currentItemIndex = dress;
    // A reused body ends the work here; its hair and glasses are put right by RestoreSavedLook,
    // which OnMainButtonClick calls next.
    if (SwitchToExistingBody(bodyTemplate, dress)) return;
    PlayerCustomization* body = CreateBody(bodyTemplate);
    if (!body) return;
    // The old body is hidden only once the new one exists, so a failed creation leaves the
    // character on show.
    if (PlayerCustomization* shown = player.Get(); shown && shown != body) shown->Node().SetActive(false);
    body->Node().SetActive(true);
    player = body;
    body->ApplyProp(ItemTemplate(ShopsInventory::Hairs, P::PlayerHairNo()), ShopType::Hairs);
    int glasses = P::PlayerGlassesNo();
    if (glasses >= 0 && P::IsPlayerGlassesUnlocked(glasses))
        body->ApplyProp(ItemTemplate(ShopsInventory::Glasses, glasses), ShopType::Glasses);
    body->ApplyClothesReward(dress);
    body->SetAnimatorController(playerAnimatorController.Get());
    body->PlayAnimation();
    ShopType type = TypeOf(_currentShopTypeIndex);
    _currentItemIndex = WardrobeSaves::Selection(type);
    ShowBuyButtons(!WardrobeSaves::IsUnlocked(type, _currentItemIndex));
}

// Puts the saved hair and glasses back on the shown body. Hair is applied without a condition,
// whereas a negative or locked glasses number hides the glasses, since a previewed pair would
// otherwise stay on.
void CharacterSelection::RestoreSavedLook() {
    PlayerCustomization* shown = player.Get();
    if (!shown) return;
    shown->ApplyProp(ItemTemplate(ShopsInventory::Hairs, P::PlayerHairNo()), ShopType::Hairs);
    int glasses = P::PlayerGlassesNo();
    if (glasses >= 0 && P::IsPlayerGlassesUnlocked(glasses)) {
        shown->ApplyProp(ItemTemplate(ShopsInventory::Glasses, glasses), ShopType::Glasses);
    } else {
        shown->HideTempProp(ShopsInventory::Glasses);
    }
}

// An item number without a price blanks the label too: with four prices, -1 and 4 both show
// nothing.
void CharacterSelection::ShowPrice(const Shop& shop, int k) {
    TextLabel* label = productPriceText.Get();
    if (!label) return;
    bool priced = k >= 0 && k < static_cast<int>(shop.price.size()) && !WardrobeSaves::IsUnlocked(shop.shopType, k);
    label->SetText(priced ? std::to_string(shop.price[static_cast<size_t>(k)]) : "");
}

// Overwrites the loan with a default TryReward, for this kind alone; the other two kinds are left
// as they are.
void CharacterSelection::ClearTry(ShopType type) {
    GameManager* game = GameManager::Instance;
    if (!game) return;
    switch (type) {
        case ShopType::Dresses: game->ClothesTryReward = TryReward{}; break;
        case ShopType::Hairs: game->HairsTryReward = TryReward{}; break;
        case ShopType::Glasses: game->GlassesTryReward = TryReward{}; break;
        case ShopType::None: break;
    }
}

// Fills the container on its first showing, then refreshes the marks. An unusable index, container
// or shop returns before anything is hidden, so the former grid stays up.
void CharacterSelection::ShowGrid(int i) {
    if (i < 0 || i >= static_cast<int>(itemsContainers.size())) return;
    SceneNode* container = itemsContainers[i].Get();
    const Shop* shop = _shopsInventory ? _shopsInventory->ShopAt(i) : nullptr;
    if (!container || !shop) return;
    if (auto* rect = container->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
    // Only an empty container is filled, so children placed there beforehand would keep the
    // buttons from being made.
    if (container->ChildCount() == 0) CreateButtons(i, *container);
    // Locks are redone at each showing because the saves may have changed since the buttons were
    // made.
    for (int k = 0; k < shop->ItemCount(); ++k) MarkLock(i, k);
    for (Ref<SceneNode>& each : itemsContainers) {
        if (each) each->SetActive(false);
    }
    container->SetActive(true);
    MarkSelection(i, WardrobeSaves::Selection(shop->shopType));
}

void CharacterSelection::CreateButtons(int i, SceneNode& container) {
    std::vector<Ref<SceneNode>>* buttons = ButtonsOf(i);
    const Shop* shop = _shopsInventory->ShopAt(i);
    std::string buttonTemplate = _shopsInventory->GetElementTemplate(i);
    if (!buttons || buttonTemplate.empty()) return;
    Rect area = RectTransform::RectOf(container);
    Ref<CharacterSelection> self(this);
    for (int k = 0; k < shop->ItemCount(); ++k) {
        SceneNode* node = GetEngine().Content().Instantiate(buttonTemplate, &container);
        // Stopping here, not skipping, keeps position k in the list equal to item k, which
        // MarkLock and MarkSelection rely on.
        if (!node) return;
        node->SetName("Item" + std::to_string(k));
        if (auto* rect = node->GetComponent<RectTransform>()) {
            Vector2 size = rect->SizeDelta();
            // One gap is added to the width because the last column needs none after it. A 620
            // wide area with 140 wide buttons gives 640 / 160 = 4 columns; item 5 then sits in
            // column 1 of row 1, at x 160. The minimum of 1 keeps a narrow area from causing a
            // division by zero.
            int columns = std::max(1, static_cast<int>((area.width + GridGap) / (size.x + GridGap)));
            rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
            rect->SetAnchoredPosition({(k % columns) * (size.x + GridGap), -(k / columns) * (size.y + GridGap)});
        }
        if (auto* button = node->GetComponent<Button>()) {
            // The listener holds a Ref to the menu and tests it, so a click after the menu is gone
            // does nothing. k is copied, so each button keeps its own number.
            button->onClick.AddListener([self, k] {
                if (CharacterSelection* menu = self.Get()) menu->OnItemClick(k);
            });
        }
        if (auto* icon = node->Find("Icon") ? node->Find("Icon")->GetComponent<Image>() : nullptr)
            icon->SetSprite(shop->sprite[k].Get());
        buttons->push_back(node);
    }
}

// Reads the lock state from the saves, so it has to be called after a change to them. Buttons not
// yet made are passed over.
void CharacterSelection::MarkLock(int category, int k) {
    std::vector<Ref<SceneNode>>* buttons = ButtonsOf(category);
    if (!buttons || k < 0 || k >= static_cast<int>(buttons->size())) return;
    SceneNode* lock = ChildNamed((*buttons)[k].Get(), "Lock");
    if (!lock) return;
    bool locked = !WardrobeSaves::IsUnlocked(TypeOf(category), k);
    lock->SetActive(locked);
    if (locked) _lockTransform = lock;
}

// Clears each tick before setting one, so at most one remains; k outside the list, such as -1,
// leaves none.
void CharacterSelection::MarkSelection(int category, int k) {
    std::vector<Ref<SceneNode>>* buttons = ButtonsOf(category);
    if (!buttons) return;
    for (Ref<SceneNode>& button : *buttons) {
        if (SceneNode* mark = ChildNamed(button.Get(), "SelectionIcon")) mark->SetActive(false);
    }
    if (k >= 0 && k < static_cast<int>(buttons->size())) {
        if (SceneNode* mark = ChildNamed((*buttons)[k].Get(), "SelectionIcon")) mark->SetActive(true);
    }
}

void CharacterSelection::ShowBuyButtons(bool show) {
    if (SceneNode* coins = coinsButton.Get()) coins->SetActive(show);
    if (SceneNode* video = watchVideoButton.Get()) video->SetActive(show);
}

bool CharacterSelection::BuyButtonsShown() const { return coinsButton && coinsButton->ActiveSelf(); }

std::vector<int> CharacterSelection::LockedItems() const {
    std::vector<int> locked;
    const Shop* shop = CurrentShop();
    if (!shop) return locked;
    for (int k = 0; k < shop->ItemCount(); ++k) {
        if (!WardrobeSaves::IsUnlocked(shop->shopType, k)) locked.push_back(k);
    }
    return locked;
}

// Makes item k current even when it is locked, because the buy buttons act on _currentItemIndex.
// An owned item is saved as the choice at once.
void CharacterSelection::OnItemClick(int k) {
    SoundController::Click();
    const Shop* shop = CurrentShop();
    if (!shop || k < 0 || k >= shop->ItemCount()) return;
    _currentItemIndex = k;
    bool unlocked = WardrobeSaves::IsUnlocked(shop->shopType, k);
    // The tick marks the saved choice, so a locked item that is only previewed does not take it.
    if (unlocked) {
        WardrobeSaves::Select(shop->shopType, k);
        ClearTry(shop->shopType);
        MarkSelection(_currentShopTypeIndex, k);
    }
    ShowBuyButtons(!unlocked);
    ShowPrice(*shop, k);

    if (_currentShopTypeIndex == ShopsInventory::Dresses) {
        std::string bodyTemplate = _shopsInventory->GetPlayerTemplate(k);
        if (SwitchToExistingBody(bodyTemplate, k)) return;
        if (PlayerCustomization* shown = player.Get()) shown->Node().SetActive(false);
        // A body made here gets the dress and the controller; the saved hair and glasses are put
        // on by RestoreSavedLook when a category is next opened.
        PlayerCustomization* body = CreateBody(bodyTemplate);
        if (!body) return;
        body->ApplyClothesReward(k);
        body->Node().SetActive(true);
        body->SetAnimatorController(playerAnimatorController.Get());
        player = body;
        return;
    }
    if (PlayerCustomization* shown = player.Get()) {
        shown->ApplyProp(k < static_cast<int>(shop->templates.size()) ? shop->templates[k] : "", shop->shopType);
        shown->PlayAnimation();
    }
}

// A balance equal to the price is enough. Ownership is decided elsewhere: OnItemClick hides the
// button for an owned item, and UnlockCurrentItem hides it after a purchase.
void CharacterSelection::OnBuyButtonPressCoins() {
    if (_currentItemIndex < 0) _currentItemIndex = 0;
    const Shop* shop = CurrentShop();
    if (!shop) return;
    if (_currentItemIndex >= shop->ItemCount() || _currentItemIndex >= static_cast<int>(shop->price.size())) {
        Debug::LogWarning("CharacterSelection: no price for item " + std::to_string(_currentItemIndex));
        return;
    }
    int price = shop->price[_currentItemIndex];
    if (P::Coins() < price) {
        OpenSubMenu(P::NoCoins);
        return;
    }
    UnlockCurrentItem();
    // Just one branch charges: with 500 coins and a price of 300 the counter gets -300, or without
    // a counter the balance is set to 200.
    if (CurrencyCounter::Instance) CurrencyCounter::Instance->UpdateCurrency(-price);
    else P::SetCoins(P::Coins() - price);
    onBuying.Invoke();
    OpenSubMenu(P::ItemBought);
}

// Starts the advert and unlocks nothing itself; the reward comes through Callbacks::OnRewardItem,
// which calls RewardItem. AdType is written first so it is in place when the advert starts.
void CharacterSelection::OnVideoButtonPress(const std::string& rewardType) {
    Callbacks::AdType = rewardType;
    if (AdsCaller::Instance) AdsCaller::Instance->ShowRewardedAd();
}

// Unlocks the item that is current when the reward arrives, with no coins taken.
void CharacterSelection::RewardItem() {
    if (_currentItemIndex < 0) _currentItemIndex = 0;
    UnlockCurrentItem();
    OpenSubMenu(P::Reward);
}

void CharacterSelection::UnlockCurrentItem() {
    if (SoundController::Instance) SoundController::Instance->PlayBuySound();
    ShowBuyButtons(false);
    // The save comes before the marks: MarkLock and ShowPrice ask WardrobeSaves whether the item
    // is unlocked, and would otherwise still show the lock and the price.
    WardrobeSaves::UnlockAndSelect(TypeOf(_currentShopTypeIndex), _currentItemIndex);
    ClearTry(TypeOf(_currentShopTypeIndex));
    MarkLock(_currentShopTypeIndex, _currentItemIndex);
    MarkSelection(_currentShopTypeIndex, _currentItemIndex);
    if (const Shop* shop = CurrentShop()) ShowPrice(*shop, _currentItemIndex);
}

// Steps through categories 0, 1 and 2, then leaves for the level selection; the label changes on
// arriving at 2, where the next press leaves.
void CharacterSelection::NextBtnClicked() {
    SoundController::Click();
    switch (_currentShopTypeIndex) {
        case 0: OnMainButtonClick(1); break;
        case 1:
            OnMainButtonClick(2);
            if (TextLabel* label = playText.Get()) label->SetText("Select");
            break;
        case 2:
            if (SharedUI::Instance) SharedUI::Instance->SwitchMenu(P::LevelSelection);
            break;
        default: OnMainButtonClick(0); break;
    }
}

// ControllerSwapCheck reads playerAnimatorController from the JSON files by this same string, so a
// rename has to be made there as well. The button lists and player are not registered, as the menu
// fills them while it runs.
void CharacterSelection::Describe(TypeBuilder<CharacterSelection>& type) {
    type.Field("environment", &CharacterSelection::environment)
        .Field("itemsContainers", &CharacterSelection::itemsContainers)
        .Field("categoryButtons", &CharacterSelection::categoryButtons)
        .Field("watchVideoButton", &CharacterSelection::watchVideoButton)
        .Field("coinsButton", &CharacterSelection::coinsButton)
        .Field("playerSpawnPoint", &CharacterSelection::playerSpawnPoint)
        .Field("playerAnimatorController", &CharacterSelection::playerAnimatorController)
        .Field("menuDescriptionText", &CharacterSelection::menuDescriptionText)
        .Field("productPriceText", &CharacterSelection::productPriceText)
        .Field("playText", &CharacterSelection::playText)
        .Field("scrollRect", &CharacterSelection::scrollRect)
        .Field("onBuying", &CharacterSelection::onBuying)
        .Op("OnMainButtonClick", &CharacterSelection::OnMainButtonClick)
        .Op("NextBtnClicked", &CharacterSelection::NextBtnClicked)
        .Op("OnBuyButtonPressCoins", &CharacterSelection::OnBuyButtonPressCoins)
        .Op("OnVideoButtonPress", &CharacterSelection::OnVideoButtonPress)
        .Op("OnItemClick", &CharacterSelection::OnItemClick);
}
