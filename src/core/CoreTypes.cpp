/*
 * Makes the core types known to the registry by name and checks that the loaded content fits what
 * the game code takes for granted. The check reads the scene table, the mission assets and the
 * carried-item inventories through the engine. It logs each mismatch as an error and carries on,
 * so one run lists them all, and it returns their number. It changes no content.
 */
#include "core/CoreTypes.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/BGSound.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GamePrefsHandler.h"
#include "core/Level.h"
#include "core/MissionObjectives.h"
#include "core/Mode.h"
#include "core/PickableItem.h"
#include "core/PickableItemsInventory.h"
#include "core/SettingsScript.h"
#include "core/SoundController.h"
#include "core/SoundEffect.h"
#include "core/SoundSlider.h"
#include "core/Splash.h"
#include "core/TextValuesByDefault.h"
#include "core/TryReward.h"
#include "platform/content/JsonReader.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"

// Types are registered in three kinds: records, assets and components. A new core type needs its
// line here under the matching kind.
void RegisterCoreTypes(Registry& registry) {
    registry.Record<TryReward>("TryReward");
    registry.Record<Level>("Level");
    registry.Record<Mode>("Mode");
    registry.Record<PickableItem>("PickableItem");
    registry.Asset<MissionObjectives>("MissionObjectives");
    registry.Asset<PickableItemsInventory>("PickableItemsInventory");
    registry.Component<GameManager>("GameManager");
    registry.Component<EventManager>("EventManager");
    registry.Component<Splash>("Splash");
    registry.Component<SoundController>("SoundController");
    registry.Component<BGSound>("BGSound");
    registry.Component<SoundEffect>("SoundEffect");
    registry.Component<SettingsScript>("SettingsScript");
    registry.Component<SoundSlider>("SoundSlider");
    registry.Component<TextValuesByDefault>("TextValuesByDefault");
}

namespace {
// A carried item is re-created from its template and must land in the hand under the same name.
bool HasPickup(Engine& engine, const PickableItem& item) {
    // An unreadable file or one without a components array counts as having no pickup. The names
    // must match exactly, including case.
    const nlohmann::json* node = engine.Content().ReadFile("templates/" + item.itemTemplate + ".json");
    if (!node || !node->contains("components") || !(*node)["components"].is_array()) return false;
    for (const nlohmann::json& component : (*node)["components"]) {
        if (JsonReader::Text(component, "type") == "vPickupItem" && JsonReader::Text(component, "itemName") == item.itemName) return true;
    }
    return false;
}

// The settings file that holds `key`, for messages.
std::string SettingsFileWith(Engine& engine, const char* key) {
    // The first file holding the key wins. If none does, the plain word "settings" still gives the
    // message something to point at.
    for (const std::filesystem::path& relative : engine.Content().JsonFilesIn("settings")) {
        const nlohmann::json* settings = engine.Content().ReadFile(relative);
        if (settings && settings->is_object() && settings->contains(key)) return relative.generic_string();
    }
    return "settings";
}
}  // namespace

// The game relies on the scene table naming its scenes at their build indexes, on three modes of ten
// levels, each starting in a scene of the table, and on every carried item having a template to
// re-create it in the hand.
int CheckCoreContent(Engine& engine) {
    constexpr size_t Modes = 3;
    constexpr size_t LevelsPerMode = 10;
    int problems = 0;
    // Every problem goes through here, so the returned count and the number of logged errors
    // agree.
    auto report = [&](const std::string& line) {
        engine.GetLog().Error(line);
        ++problems;
    };
    const std::vector<std::string>& table = engine.Scenes().SceneTable();
    const std::string tableFile = SettingsFileWith(engine, "scenes");
    // The expected count comes from the SceneNames array itself, so adding a name there raises it
    // without a change here.
    constexpr size_t Scenes = std::size(GamePrefsHandler::SceneNames);
    if (table.size() != Scenes) {
        report(tableFile + ": field scenes: has " + std::to_string(table.size()) + " scenes, the game needs " +
               std::to_string(Scenes));
    }
    // Compares only the part both lists have, which keeps the index inside each of them. Order
    // matters: a scene inserted at the front shifts the rest, so the names after it are reported
    // too, besides the wrong total.
    for (size_t i = 0; i < std::min(table.size(), Scenes); ++i) {
        if (table[i] != GamePrefsHandler::SceneNames[i]) {
            report(tableFile + ": field scenes[" + std::to_string(i) + "]: '" + table[i] + "' where the game needs '" +
                   GamePrefsHandler::SceneNames[i] + "' (build index " + std::to_string(i) + ")");
        }
    }
    // Every MissionObjectives asset is held to the same shape, 3 modes of 10 levels. The loops
    // below run over what is really there, so a mode with 8 levels gets one error for its size and
    // its 8 scenes are still checked.
    for (MissionObjectives* missions : engine.Content().AssetsOfType<MissionObjectives>()) {
        const std::string asset = "MissionObjectives '" + missions->Id() + "'";
        if (missions->modes.size() != Modes) {
            report(asset + ": has " + std::to_string(missions->modes.size()) + " modes, the game needs " +
                   std::to_string(Modes));
        }
        for (size_t m = 0; m < missions->modes.size(); ++m) {
            const auto& levels = missions->modes[m].levels;
            if (levels.size() != LevelsPerMode) {
                report(asset + ": modes[" + std::to_string(m) + "] has " + std::to_string(levels.size()) +
                       " levels, the game needs " + std::to_string(LevelsPerMode));
            }
            for (size_t l = 0; l < levels.size(); ++l) {
                const std::string& scene = levels[l].levelSceneName;
                // A negative index means the table does not know the scene. An empty
                // levelSceneName is looked up like any other name.
                if (engine.Scenes().BuildIndexOf(scene) < 0) {
                    report(asset + ": modes[" + std::to_string(m) + "].levels[" + std::to_string(l) +
                           "].levelSceneName '" + scene + "' is not in the scene table");
                }
            }
        }
    }
    for (PickableItemsInventory* inventory : engine.Content().AssetsOfType<PickableItemsInventory>()) {
        const auto& items = inventory->pickableItems;
        for (size_t i = 0; i < items.size(); ++i) {
            // The path has to agree with the one HasPickup reads, the templates folder plus the
            // item's template name plus ".json".
            std::filesystem::path file = engine.Content().Root() / "templates" / (items[i].itemTemplate + ".json");
            std::error_code error;
            // Taking the error code keeps a missing or unreadable path from throwing; it simply
            // counts as no file. The name is tested for being empty first, as it would otherwise
            // become a file called ".json".
            if (items[i].itemTemplate.empty() || !std::filesystem::is_regular_file(file, error)) {
                // A missing file and a file without the right pickup get different messages, and
                // an item is reported for at most one of them.
                report("PickableItemsInventory '" + inventory->Id() + "': pickableItems[" + std::to_string(i) +
                       "].itemTemplate '" + items[i].itemTemplate + "' has no template file");
            } else if (!HasPickup(engine, items[i])) {
                report("PickableItemsInventory '" + inventory->Id() + "': pickableItems[" + std::to_string(i) +
                       "].itemTemplate '" + items[i].itemTemplate + "' has no vPickupItem with itemName '" +
                       items[i].itemName + "' to put it in the hand");
            }
        }
    }
    // Zero means the content passed all the checks above.
    return problems;
}
