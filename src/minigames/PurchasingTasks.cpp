#include "minigames/PurchasingTasks.h"

void PurchasingTasks::PurchasingEntity::Describe(TypeBuilder<PurchasingEntity>& type) {
    type.Field("storeType", &PurchasingEntity::storeType)
        .Field("itemName", &PurchasingEntity::itemName)
        .Field("isPurchased", &PurchasingEntity::isPurchased)
        .Field("ItemSprite", &PurchasingEntity::ItemSprite)
        .Field("onItemPurchase", &PurchasingEntity::onItemPurchase);
}

void PurchasingTasks::Describe(TypeBuilder<PurchasingTasks>& type) {
    type.Field("tasks", &PurchasingTasks::tasks)
        .Field("onPurchasingTasksCompletion", &PurchasingTasks::onPurchasingTasksCompletion);
}
