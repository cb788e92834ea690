#include "app/headless/EconomyCommands.h"

#include "app/headless/DumpValues.h"
#include "app/headless/HeadlessRunner.h"
#include "economy/GamePlayCoinsStore.h"
#include "economy/GamePlayStore.h"
#include "economy/GamePlayStoreInventory.h"
#include "economy/Gift.h"
#include "economy/SpinWheelManager.h"
#include "economy/WheelRewardCollector.h"
#include "economy/WheelSlot.h"
#include "minigames/PurchasingTasks.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"

using nlohmann::ordered_json;

namespace {
template <class T>
T* Active(Engine& engine) {
    return dynamic_cast<T*>(engine.Scenes().FindActiveComponent(engine.GetRegistry().Of<T>()));
}

ordered_json SlotJson(const WheelSlot& slot) {
    return ordered_json{{"kind", SpinWheelRewardTypeName(slot.rewardType)}, {"amount", slot.amount}, {"index", slot.index}};
}

ordered_json SpinJson(Engine& engine) {
    auto* wheel = Active<SpinWheelManager>(engine);
    if (!wheel) return nullptr;
    PrizeWheel* controller = wheel->wheelController.Get();
    ordered_json slots = ordered_json::array();
    for (const auto& slot : wheel->wheelSlots)
        if (slot.Get()) slots.push_back(SlotJson(*slot));
    ordered_json won = nullptr;
    if (controller && !controller->IsSpinning())
        if (auto* winner = dynamic_cast<WheelSlot*>(controller->Winner())) won = SlotJson(*winner);
    ordered_json collected = {{"coins", 0}, {"clothes", 0}, {"hairs", 0}, {"glasses", 0}};
    if (WheelRewardCollector* c = wheel->Collector())
        collected = {{"coins", c->CoinsReward}, {"clothes", c->ClothesReward}, {"hairs", c->HairsReward}, {"glasses", c->GlassesReward}};
    return ordered_json{{"spinning", controller && controller->IsSpinning()},
                        {"slots", slots},
                        {"won", won},
                        {"collect", DumpValues::Shown(wheel->CollectBtn.Get())},
                        {"claim", DumpValues::Shown(wheel->ClaimBtn.Get())},
                        {"collected", collected},
                        {"freeIn", wheel->IsMenuWheel() ? ordered_json(wheel->FreeSpinIn()) : ordered_json(nullptr)},
                        {"prize", wheel->ShownPrize().empty() ? ordered_json(nullptr) : ordered_json(wheel->ShownPrize())}};
}

ordered_json GiftJson(Engine& engine) {
    auto* gift = Active<Gift>(engine);
    if (!gift || !DumpValues::Shown(gift->gift.Get())) return nullptr;
    return ordered_json{{"step", gift->timerCount},
                        {"ready", gift->IsReady()},
                        {"label", gift->timerText.Get() ? gift->timerText->Text() : ""}};
}

ordered_json CoinsStoreJson(Engine& engine) {
    auto* store = Active<GamePlayCoinsStore>(engine);
    if (!store) return nullptr;
    ordered_json labels = ordered_json::array();
    for (const auto& label : store->videoCounterTexts) labels.push_back(label.Get() ? label->Text() : "");
    return labels;
}

ordered_json FoodStoreJson(Engine& engine) {
    auto* store = Active<GamePlayStore>(engine);
    if (!store) return nullptr;
    ordered_json slots = ordered_json::array();
    GamePlayStoreInventory* inventory = store->Inventory();
    for (size_t i = 0; i < store->items.size(); ++i) {
        SceneNode* slot = store->items[i].Get();
        if (!slot || !inventory || i >= inventory->foodsList.size()) continue;
        Button* button = slot->GetComponent<Button>();
        slots.push_back({{"name", inventory->foodsList[i].name},
                         {"price", inventory->foodsList[i].price},
                         {"bought", button && !button->Interactable()}});
    }
    ordered_json list = ordered_json::array();
    if (PurchasingTasks* tasks = store->List())
        for (const auto& entry : tasks->tasks) list.push_back({{"item", entry.itemName}, {"purchased", entry.isPurchased}});
    return ordered_json{{"slots", slots}, {"list", list}};
}
}  // namespace

void AddEconomyCommands(HeadlessRunner& runner) {
    runner.AddDumpField("spin", SpinJson);
    runner.AddDumpField("gift", GiftJson);
    runner.AddDumpField("coinsStore", CoinsStoreJson);
    runner.AddDumpField("foodStore", FoodStoreJson);
}
