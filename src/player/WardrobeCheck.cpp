/*
 * Walks the loaded shop inventories and textures, logs an error for each broken expectation and
 * returns how many it logged. Check compares list sizes and shop order, then hands template paths
 * to Needs, which reads the template's JSON and gathers component types and child names through
 * Collect. Nothing is instantiated. A problem does not stop the run, so one pass reports as much
 * as it can.
 */
#include "player/WardrobeCheck.h"

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/JsonReader.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"
#include "player/ShopsInventory.h"

namespace {
using json = nlohmann::json;

// Holds the engine by reference, so it must not outlive it. The count builds up over the object's
// life, which is why the entry point makes a new checker for each call.
class WardrobeChecker {
public:
    explicit WardrobeChecker(Engine& engine) : _engine(engine) {}

    int Run() {
        for (ShopsInventory* inventory : _engine.Content().AssetsOfType<ShopsInventory>()) Check(*inventory);
        // Covers the textures of the whole content library, not just those the shops refer to.
        for (Texture* texture : _engine.Content().AssetsOfType<Texture>()) {
            if (!Texture::KnownPattern(texture->pattern))
                Report("Texture '" + texture->Id() + "': unknown pattern '" + texture->pattern + "'");
        }
        return _problems;
    }

private:
    void Report(const std::string& line) {
        _engine.GetLog().Error(line);
        ++_problems;
    }

    // The template's root, read without building it; null (reported) when there is no such file.
    const json* Template(const std::string& path, const std::string& where) {
        // Passing an error_code makes the file test return false on a file system error instead of
        // throwing.
        std::error_code error;
        auto file = _engine.Content().Root() / "templates" / (path + ".json");
        // The empty path is tested by itself because it would otherwise look for a file named just
        // ".json".
        if (path.empty() || !std::filesystem::is_regular_file(file, error)) {
            Report(where + " '" + path + "' has no template file");
            return nullptr;
        }
        const json* root = _engine.Content().ReadFile("templates/" + path + ".json");
        return root && root->is_object() ? root : nullptr;
    }

    // Component types and child names of a node, through the templates it is an instance of.
    void Collect(const json& node, std::set<std::string>& components, std::set<std::string>& children, int depth = 0) {
        // Templates can refer to one another in a circle; this bound ends the recursion. The
        // checked template is depth 0, and nodes down to depth 8 are still read.
        if (depth > 8) return;
        if (node.contains("template") && node["template"].is_string()) {
            std::error_code error;
            std::string path = node["template"].get<std::string>();
            // A nested template without a file is passed over here; what it would have supplied
            // then shows up as a missing component or child in Needs.
            if (std::filesystem::is_regular_file(_engine.Content().Root() / "templates" / (path + ".json"), error)) {
                if (const json* inner = _engine.Content().ReadFile("templates/" + path + ".json"))
                    Collect(*inner, components, children, depth + 1);
            }
        }
        // The node's own entries join those inherited from its template, so a component counts
        // wherever in the chain it is declared. For children, direct ones are collected but not
        // grandchildren.
        if (node.contains("components") && node["components"].is_array()) {
            for (const json& component : node["components"]) components.insert(JsonReader::Text(component, "type"));
        }
        if (node.contains("children") && node["children"].is_array()) {
            for (const json& child : node["children"]) children.insert(JsonReader::Text(child, "name"));
        }
    }

    void Needs(const std::string& path, const std::string& where, const char* component,
               std::initializer_list<const char*> childNames = {}) {
        const json* root = Template(path, where);
        // The missing file has been reported already; going on would add a follow-up error for the
        // component and for each child name.
        if (!root) return;
        std::set<std::string> components, children;
        Collect(*root, components, children);
        if (component && !components.count(component)) Report(where + " '" + path + "' has no " + component);
        for (const char* child : childNames) {
            if (!children.count(child)) Report(where + " '" + path + "' has no child \"" + child + "\"");
        }
    }

    void Check(const ShopsInventory& inventory) {
        const std::string asset = "ShopsInventory '" + inventory.Id() + "'";
        // Indexed by shop position: shop[0] must be dresses, shop[1] hairs and shop[2] glasses.
        static constexpr ShopType Order[] = {ShopType::Dresses, ShopType::Hairs, ShopType::Glasses};
        if (inventory.shop.size() != 3) Report(asset + ": has " + std::to_string(inventory.shop.size()) + " shops, the wardrobe needs 3");
        // Extra button templates are accepted; two for three shops is one problem.
        if (inventory.itemButtonTemplate.size() < inventory.shop.size())
            Report(asset + ": itemButtonTemplate has fewer entries than there are shops");
        if (inventory.DressTemplates.size() != 3) Report(asset + ": DressTemplates needs the 3 bodies");
        for (size_t b = 0; b < inventory.DressTemplates.size(); ++b)
            Needs(inventory.DressTemplates[b], asset + ": DressTemplates[" + std::to_string(b) + "]", "Material");
        for (size_t i = 0; i < inventory.itemButtonTemplate.size(); ++i) {
            Needs(inventory.itemButtonTemplate[i], asset + ": itemButtonTemplate[" + std::to_string(i) + "]", "Button",
                  {"Icon", "Lock", "SelectionIcon"});
        }
        // The bound of 3 keeps Order[i] in range when an inventory has more shops, which the size
        // check above has reported.
        for (size_t i = 0; i < inventory.shop.size() && i < 3; ++i) {
            const Shop& shop = inventory.shop[i];
            const std::string where = asset + ": shop[" + std::to_string(i) + "]";
            if (shop.shopType != Order[i]) Report(where + ".shopType is " + std::to_string(static_cast<int>(shop.shopType)) + ", expected " + std::to_string(static_cast<int>(Order[i])));
            // Applies to dresses as well: 8 prices for 9 icons is one problem.
            if (shop.price.size() != shop.sprite.size())
                Report(where + ": " + std::to_string(shop.price.size()) + " prices for " + std::to_string(shop.sprite.size()) + " icons");
            for (size_t k = 0; k < shop.sprite.size(); ++k) {
                if (!shop.sprite[k]) Report(where + ".sprite[" + std::to_string(k) + "] is empty");
            }
            // Dresses are textures worn by shared bodies, so their templates number 3 whatever the
            // item count. Hairs and glasses have a model per item, so their templates must match
            // the icons: 4 models for 5 icons is reported.
            if (i == 0) {
                if (shop.sprite.size() != ShopsInventory::DressCount || shop.Clothes.size() != ShopsInventory::DressCount)
                    Report(where + ": the dress shop needs 9 icons and 9 Clothes textures");
                if (shop.templates.size() != 3) Report(where + ": the dress shop needs the 3 preview bodies as templates");
                for (size_t b = 0; b < shop.templates.size(); ++b)
                    Needs(shop.templates[b], where + ".templates[" + std::to_string(b) + "]", "PlayerCustomization");
            } else {
                if (shop.templates.size() != shop.sprite.size())
                    Report(where + ": " + std::to_string(shop.templates.size()) + " models for " + std::to_string(shop.sprite.size()) + " icons");
                for (size_t k = 0; k < shop.templates.size(); ++k)
                    Needs(shop.templates[k], where + ".templates[" + std::to_string(k) + "]", "PropProperties");
            }
        }
    }

    Engine& _engine;
    int _problems = 0;
};
}  // namespace

int CheckWardrobeContent(Engine& engine) { return WardrobeChecker(engine).Run(); }
