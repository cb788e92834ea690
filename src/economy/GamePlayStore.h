#pragma once
// The food store of a shopping task: a slot per food of the level's inventory beside the level's
// shopping list. Buying a listed food ticks it off; buying the whole list completes the task. A
// bought slot stays disabled for the level. Set up on its first frame.
#include <string>
#include <vector>

#include "economy/GamePlayStoreInventory.h"
#include "economy/StoreType.h"
#include "minigames/PurchasingTasks.h"
#include "platform/ui/Button.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

class GamePlayStore : public Component {
public:
    static constexpr StoreType Type = StoreType::FoodStore;

    std::vector<Ref<SceneNode>> items;      // slot nodes, one per food
    std::vector<Ref<SceneNode>> listItems;  // shopping-list rows, one per entry

    void Buy(const std::string& itemName);
    GamePlayStoreInventory* Inventory() const { return _gamePlayStoreInventory.Get(); }
    PurchasingTasks* List() const { return _purchasingTasks.Get(); }

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<GamePlayStore>& type);

private:
    Ref<Button> _buttonClicked;
    Ref<GamePlayStoreInventory> _gamePlayStoreInventory;
    Ref<PurchasingTasks> _purchasingTasks;
};
