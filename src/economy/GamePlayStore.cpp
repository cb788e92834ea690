/*
 * Fills the food store and the level's shopping list, then handles purchases. On the first frame
 * it finds the inventory and the list, matches them to slots and rows by index, and wires each
 * filled slot's button to Buy. Buy looks the product up by name, takes the price, marks the slot
 * as bought and ticks the matching list entries. It relies on the references found on the first
 * frame and on _buttonClicked, which the button sets just before.
 */
#include "economy/GamePlayStore.h"

#include "core/GamePrefsHandler.h"
#include "economy/CurrencyCounter.h"
#include "economy/GamePlayStoreInventory.h"
#include "level/GamePlayManager.h"
#include "level/LevelBasedParams.h"
#include "minigames/PurchasingTasks.h"
#include "platform/content/FieldCodec.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/SharedUI.h"

namespace {
// A null node, a missing child and a missing component all give null, so callers need a single
// test.
template <class T>
T* ChildComponent(SceneNode* node, const char* path) {
    SceneNode* child = node ? node->Find(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

void ShowChild(SceneNode* node, const char* path) {
    if (SceneNode* child = node ? node->Find(path) : nullptr) child->SetActive(true);
}
}  // namespace

// The inventory and the task list are looked up here once, so the gameplay manager and its current
// level must be in place before the first frame.
void GamePlayStore::OnFirstFrame() {
    if (GamePlayManager* gameplay = GamePlayManager::Instance) {
        // An inventory of another type gives null; the slots are then hidden and Buy returns at
        // once.
        _gamePlayStoreInventory = dynamic_cast<GamePlayStoreInventory*>(gameplay->gamePlayStoreInventory.Get());
        if (LevelBasedParams* level = gameplay->currentLevel.Get())
            _purchasingTasks = level->Node().GetComponentInChildren<PurchasingTasks>();
    }
    GamePlayStoreInventory* inventory = _gamePlayStoreInventory.Get();
    if (!inventory) Debug::LogWarning("GamePlayStore: the gameplay manager has no food inventory");
    for (size_t i = 0; i < items.size(); ++i) {
        SceneNode* slot = items[i].Get();
        if (!slot) continue;
        // Slots beyond the end of the food list are hidden and get no listeners.
        if (!inventory || i >= inventory->foodsList.size()) {
            slot->SetActive(false);
            continue;
        }
        const Product& product = inventory->foodsList[i];
        if (auto* label = ChildComponent<TextLabel>(slot, "ItemBG/NameText")) label->SetText(product.name);
        if (auto* label = ChildComponent<TextLabel>(slot, "ItemBG/yellow btn/PriceText")) label->SetText(std::to_string(product.price));
        // A product without a picture leaves the icon that the slot already has.
        if (auto* icon = ChildComponent<Image>(slot, "ItemBG/ItemIcon"); icon && product.sprite.Get()) icon->SetSprite(product.sprite.Get());
        if (Button* button = slot->GetComponent<Button>()) {
            // The listener captures its own copy of the name, so it does not depend on the
            // inventory entry staying where it is.
            std::string name = product.name;
            // Added ahead of the Buy listener, because Buy reads _buttonClicked to know which slot
            // to mark.
            button->onClick.AddListener([this, button] { _buttonClicked = button; });
            button->onClick.AddListener([this, name] { Buy(name); });
        }
    }
    PurchasingTasks* list = _purchasingTasks.Get();
    for (size_t i = 0; i < listItems.size(); ++i) {
        SceneNode* row = listItems[i].Get();
        if (!row) continue;
        // Rows beyond the level's list stay empty and hidden.
        if (!list || i >= list->tasks.size()) {
            row->SetActive(false);
            continue;
        }
        if (auto* label = ChildComponent<TextLabel>(row, "ItemName")) label->SetText(list->tasks[i].itemName);
        if (auto* icon = ChildComponent<Image>(row, "icon"); icon && list->tasks[i].ItemSprite.Get())
            icon->SetSprite(list->tasks[i].ItemSprite.Get());
    }
}

void GamePlayStore::Buy(const std::string& itemName) {
    GamePlayStoreInventory* inventory = _gamePlayStoreInventory.Get();
    if (!inventory) return;
    for (const Product& product : inventory->foodsList) {
        if (product.name != itemName) continue;
        // Having exactly the price is enough. When coins are short, the task list gets the first
        // chance to help; if it reports true, the no-coins menu stays closed, and either way this
        // call buys nothing.
        if (GamePrefsHandler::Coins() < product.price) {
            Debug::Log("Not Enough Coins for GamePlayStore");
            PurchasingTasks* list = _purchasingTasks.Get();
            if (list && list->GiveCoinsForTheRest(itemName)) return;
            if (SharedUI::Instance) SharedUI::Instance->SubMenu(GamePrefsHandler::NoCoins);
            return;
        }
        // With a counter in the scene the label counts down as well; without one only the saved
        // total changes, so 500 coins and a price of 120 leave 380 both ways.
        if (CurrencyCounter::Instance) {
            CurrencyCounter::Instance->UpdateCurrency(-product.price);
        } else {
            GamePrefsHandler::SetCoins(CurrencyCounter::SaturatingAdd(GamePrefsHandler::Coins(), -product.price));
        }
        if (Button* button = _buttonClicked.Get()) {
            // The button is disabled after the purchase, so the same slot cannot be tapped to buy
            // again.
            button->SetInteractable(false);
            ShowChild(&button->Node(), "ItemBG/ItemBought");
        }
        PurchasingTasks* list = _purchasingTasks.Get();
        // A level without a task list still completes the purchase; there is just nothing to tick.
        if (!list) continue;
        for (size_t i = 0; i < list->tasks.size(); ++i) {
            PurchasingTasks::PurchasingEntity& entry = list->tasks[i];
            if (entry.itemName != itemName) continue;
            // Completeness is taken before and after the entry is marked, so the completion event
            // is raised only by the purchase that finishes the list. With one of two entries
            // bought, buying the other turns false into true and raises it; buying an item of an
            // already complete list does not.
            bool wasComplete = true;
            for (const auto& e : list->tasks) wasComplete = wasComplete && e.isPurchased;
            entry.isPurchased = true;
            if (i < listItems.size()) ShowChild(listItems[i].Get(), "Check");
            // The entry's own event comes before the completion event of the whole list.
            entry.onItemPurchase.Invoke();
            bool complete = true;
            for (const auto& e : list->tasks) complete = complete && e.isPurchased;
            if (complete && !wasComplete) {
                Debug::Log("PurchasingComplete");
                list->onPurchasingTasksCompletion.Invoke();
            }
        }
    }
}

// Only the scene's slots and rows are registered; the inventory and the task list are found on the
// first frame.
void GamePlayStore::Describe(TypeBuilder<GamePlayStore>& type) {
    type.Field("items", &GamePlayStore::items).Field("listItems", &GamePlayStore::listItems);
}
