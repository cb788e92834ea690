#include "app/headless/WardrobeCommands.h"

#include "app/headless/HeadlessRunner.h"
#include "economy/BuyInGameListener.h"
#include "level/GamePlayManager.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"
#include "player/CharacterSelection.h"
#include "player/PlayerController.h"
#include "player/PlayerCustomization.h"
#include "player/WardrobeSaves.h"

namespace {
using ordered_json = nlohmann::ordered_json;

ordered_json Number(int value) { return value >= 0 ? ordered_json(value) : ordered_json(nullptr); }

ordered_json Look(const PlayerCustomization* look) {
    if (!look) return nullptr;
    return {{"body", Number(look->BodyIndex())},
            {"texture", Number(look->TextureIndex())},
            {"hair", Number(look->HairIndex())},
            {"glasses", Number(look->GlassesIndex())}};
}

CharacterSelection* ShownWardrobe(Engine& engine) {
    const TypeInfo* type = engine.GetRegistry().Of<CharacterSelection>();
    return type ? dynamic_cast<CharacterSelection*>(engine.Scenes().FindActiveComponent(type)) : nullptr;
}
}  // namespace

void AddWardrobeCommands(HeadlessRunner& runner) {
    runner.AddDumpField("wardrobe", [](Engine& engine) -> ordered_json {
        CharacterSelection* menu = ShownWardrobe(engine);
        if (!menu) return nullptr;
        const Shop* shop = menu->CurrentShop();
        return {{"category", menu->CurrentShopTypeIndex()},
                {"item", menu->CurrentItemIndex()},
                {"price", menu->productPriceText ? menu->productPriceText->Text() : ""},
                {"buyButtons", menu->BuyButtonsShown()},
                {"locked", menu->LockedItems()},
                {"selected", WardrobeSaves::Selection(shop ? shop->shopType : ShopType::None)},
                {"look", Look(menu->player.Get())}};
    });
    runner.AddDumpField("tryPopUp", [](Engine& engine) -> ordered_json {
        const TypeInfo* type = engine.GetRegistry().Of<BuyInGameListener>();
        auto* popUp = type ? dynamic_cast<BuyInGameListener*>(engine.Scenes().FindActiveComponent(type)) : nullptr;
        if (!popUp) return nullptr;
        return {{"collection", static_cast<int>(popUp->_currentCollection)},
                {"item", popUp->itemIndex},
                {"count", popUp->_counterText ? popUp->_counterText->Text() : ""}};
    });
    const HeadlessRunner::DumpField* player = runner.FindDumpField("player");
    HeadlessRunner::DumpField base = player ? *player : HeadlessRunner::DumpField();
    runner.AddDumpField("player", [base](Engine& engine) -> ordered_json {
        ordered_json record = base ? base(engine) : ordered_json(nullptr);
        if (record.is_object()) {
            GamePlayManager* manager = GamePlayManager::Instance;
            PlayerController* body = manager ? manager->currentPlayer.Get() : nullptr;
            record["look"] = Look(body ? body->GetComponent<PlayerCustomization>() : nullptr);
        }
        return record;
    });
}
