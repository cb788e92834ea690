/*
 * Checks that each food on an authored shopping list is sold by some food inventory. It gathers
 * the names on sale, builds the resources that mention a shopping list, and looks up every entry
 * in those names, logging and counting the misses.
 */
#include "minigames/ShoppingListCheck.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/GamePlayStoreInventory.h"
#include "minigames/MinigameContentCheck.h"
#include "minigames/PurchasingTasks.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneNode.h"

namespace fs = std::filesystem;

int ShoppingListCheck::Run() {
    std::vector<std::string> paths;
    // Paths are kept relative and without extension, the form InstantiateResource is given below;
    // ReadFile gets the folder and ".json" put back.
    for (const fs::path& file : _engine.Content().JsonFilesIn("resources"))
        paths.push_back(fs::relative(file, "resources").replace_extension().generic_string());

    // Names from all inventories go into one list, so a food passes if any of them sells it.
    std::vector<std::string> onSale;
    for (GamePlayStoreInventory* inventory : _engine.Content().AssetsOfType<GamePlayStoreInventory>()) {
        for (const Product& food : inventory->foodsList) onSale.push_back(food.name);
    }
    int problems = 0;
    for (const std::string& path : paths) {
        const nlohmann::json* file = _engine.Content().ReadFile("resources/" + path + ".json");
        // A cheap text search spares building resources without a list. The quotes keep longer
        // names that merely contain this one from matching.
        if (!file || file->dump().find("\"PurchasingTasks\"") == std::string::npos) continue;
        SceneNode holder("(check)");
        // The holder is switched off before anything is built under it, so that the level's
        // components do not start running during the check.
        holder.SetActive(false);
        SceneNode* built = _engine.Content().InstantiateResource(path, &holder);
        if (!built) continue;
        for (PurchasingTasks* list : built->GetComponentsInChildren<PurchasingTasks>(true)) {
            for (size_t i = 0; i < list->tasks.size(); ++i) {
                const std::string& name = list->tasks[i].itemName;
                // The match is exact, as in PurchasingTasks::ListTotal, so a difference in case
                // counts as a problem.
                if (std::find(onSale.begin(), onSale.end(), name) != onSale.end()) continue;
                _engine.GetLog().Error("resources/" + path + ".json: node " +
                                       MinigameContentCheck::PathBelow(list->Node(), *built) +
                                       ": PurchasingTasks tasks[" + std::to_string(i) + "].itemName '" + name +
                                       "': no food inventory sells it, so the list can never be completed");
                ++problems;
            }
        }
    }
    return problems;
}
