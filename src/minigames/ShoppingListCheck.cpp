#include "minigames/ShoppingListCheck.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/GamePlayStoreInventory.h"
#include "minigames/PurchasingTasks.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/scene/SceneNode.h"

namespace fs = std::filesystem;

namespace {
std::string PathBelow(const SceneNode& node, const SceneNode& root) {
    std::string path;
    for (const SceneNode* at = &node; at && at != &root; at = at->Parent()) path = "/" + at->Name() + path;
    return path.empty() ? "/" : path;
}
}  // namespace

int ShoppingListCheck::Run() {
    fs::path resources = _engine.Content().Root() / "resources";
    std::error_code error;
    if (!fs::is_directory(resources, error)) return 0;
    std::vector<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(resources, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (it->path().extension() != ".json") continue;
        paths.push_back(fs::relative(it->path(), resources).replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());

    std::vector<std::string> onSale;
    for (GamePlayStoreInventory* inventory : _engine.Content().AssetsOfType<GamePlayStoreInventory>()) {
        for (const Product& food : inventory->foodsList) onSale.push_back(food.name);
    }
    int problems = 0;
    for (const std::string& path : paths) {
        const nlohmann::json* file = _engine.Content().ReadFile("resources/" + path + ".json");
        if (!file || file->dump().find("\"PurchasingTasks\"") == std::string::npos) continue;
        SceneNode holder("(check)");
        holder.SetActive(false);
        SceneNode* built = _engine.Content().InstantiateResource(path, &holder);
        if (!built) continue;
        for (PurchasingTasks* list : built->GetComponentsInChildren<PurchasingTasks>(true)) {
            for (size_t i = 0; i < list->tasks.size(); ++i) {
                const std::string& name = list->tasks[i].itemName;
                if (std::find(onSale.begin(), onSale.end(), name) != onSale.end()) continue;
                _engine.GetLog().Error("resources/" + path + ".json: node " + PathBelow(list->Node(), *built) +
                                       ": PurchasingTasks tasks[" + std::to_string(i) + "].itemName '" + name +
                                       "': no food inventory sells it, so the list can never be completed");
                ++problems;
            }
        }
    }
    return problems;
}
