#pragma once
// The wardrobe menu of the menu scene: a 3D preview of the character on its stage, three category
// tabs (dresses, hairs, glasses), a grid of item buttons per category with lock and selection marks,
// the clicked item's price, and two buy buttons (coins, or a rewarded "ShopVideo" advert).
//
// A click previews any item; only unlocked items become the saved choice. Buying or a watched
// advert unlocks and selects the current item. Preview bodies are created under the spawn point
// once per body and reused. Item buttons are made from the category's template the first time the
// category is shown and laid out in rows across their container.
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/event/WiredEvent.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerCustomization.h"
#include "player/Shop.h"
#include "player/ShopsInventory.h"

class CharacterSelection : public Component {
public:
    static constexpr int PreviewLayer = 7;

    Ref<SceneNode> environment;
    std::vector<Ref<SceneNode>> itemsContainers;  // by category index
    std::vector<Ref<SceneNode>> categoryButtons;  // the tabs' "selected" marks, by category index
    std::vector<Ref<SceneNode>> dressesButtons, hairsButtons, glassesButtons;
    Ref<SceneNode> watchVideoButton;
    Ref<SceneNode> coinsButton;
    Ref<PlayerCustomization> player;
    Ref<SceneNode> playerSpawnPoint;
    Ref<AnimatorController> playerAnimatorController;
    Ref<TextLabel> menuDescriptionText;
    Ref<TextLabel> productPriceText;
    Ref<TextLabel> playText;
    Ref<ScrollRect> scrollRect;
    WiredEvent onBuying;

    void OnMainButtonClick(int i);
    void NextBtnClicked();
    void OnBuyButtonPressCoins();
    void OnVideoButtonPress(const std::string& rewardType);
    // Item button k of the current category (the grid's buttons call it).
    void OnItemClick(int k);
    void RewardItem();

    int CurrentItemIndex() const { return _currentItemIndex; }
    int CurrentShopTypeIndex() const { return _currentShopTypeIndex; }
    const Shop* CurrentShop() const;
    bool BuyButtonsShown() const;
    // The item numbers of the current category that are locked, in order.
    std::vector<int> LockedItems() const;
    std::vector<Ref<SceneNode>>* ButtonsOf(int category);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<CharacterSelection>& type);

private:
    void RefreshPreview();
    void ShowGrid(int i);
    void CreateButtons(int i, SceneNode& container);
    void MarkLock(int category, int k);
    void MarkSelection(int category, int k);
    void ShowBuyButtons(bool show);
    void UnlockCurrentItem();
    void RestoreSavedLook();
    // The item's price while it is locked; nothing once it is owned.
    void ShowPrice(const Shop& shop, int k);
    // A choice made in the wardrobe ends a loan of the same kind.
    static void ClearTry(ShopType type);
    // Shows the preview body for dress `dress`, creating it the first time; the created body's set-up
    // differs between the menu opening (step 3) and a dress click (step 5).
    bool SwitchToExistingBody(const std::string& bodyTemplate, int dress);
    PlayerCustomization* CreateBody(const std::string& bodyTemplate);
    std::string ItemTemplate(int category, int number) const;
    ShopType TypeOf(int category) const;

    Ref<ShopsInventory> _shopsInventory;
    int _currentItemIndex = 0;
    int _currentShopTypeIndex = 0;
    const std::vector<Shop>* _shops = nullptr;
    Ref<SceneNode> _lockTransform;
};
