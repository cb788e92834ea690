#include "minigames/PurchasingTasks.h"

#include "ui/SharedUI.h"

void PurchasingTasks::OpenGamePlayStore() {
    if (SharedUI::Instance) SharedUI::Instance->SwitchMenu("GamePlayStore");
}

void PurchasingTasks::CloseGamePlayStore() { StartRoutine(CloseAfterDelay()); }

Routine PurchasingTasks::CloseAfterDelay() {
    co_await Seconds(CloseDelay);
    if (SharedUI::Instance) SharedUI::Instance->SwitchMenu("HUD");
}

void PurchasingTasks::PurchasingEntity::Describe(TypeBuilder<PurchasingEntity>& type) {
    type.Field("storeType", &PurchasingEntity::storeType)
        .Field("itemName", &PurchasingEntity::itemName)
        .Field("isPurchased", &PurchasingEntity::isPurchased)
        .Field("ItemSprite", &PurchasingEntity::ItemSprite)
        .Field("onItemPurchase", &PurchasingEntity::onItemPurchase);
}

void PurchasingTasks::Describe(TypeBuilder<PurchasingTasks>& type) {
    type.Field("tasks", &PurchasingTasks::tasks)
        .Field("onPurchasingTasksCompletion", &PurchasingTasks::onPurchasingTasksCompletion)
        .Op("OpenGamePlayStore", &PurchasingTasks::OpenGamePlayStore)
        .Op("CloseGamePlayStore", &PurchasingTasks::CloseGamePlayStore);
}
