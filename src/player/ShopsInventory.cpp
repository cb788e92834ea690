/*
 * Answers lookups by number in the wardrobe data and finds the name of a template. The dress
 * lookups go through ShopAt first, so an inventory with no shops yields an empty path or null
 * instead of an access past the end. Item is the one lookup that substitutes a value.
 */
#include "player/ShopsInventory.h"

#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/base/Log.h"
#include "platform/reflect/Registry.h"

const Shop* ShopsInventory::ShopAt(int category) const {
    return category >= 0 && category < static_cast<int>(shop.size()) ? &shop[category] : nullptr;
}

std::string ShopsInventory::GetElementTemplate(int index) const {
    return index >= 0 && index < static_cast<int>(itemButtonTemplate.size()) ? itemButtonTemplate[index] : "";
}

// Three consecutive dresses share a body: dress 7 gives 7 / 3 = 2, the third template. The range
// test comes before the cast to size_t, so a negative number never turns into a huge index.
std::string ShopsInventory::GetPlayerTemplate(int index) const {
    const Shop* dresses = ShopAt(Dresses);
    if (!dresses || index < 0 || index >= DressCount) return "";
    size_t body = static_cast<size_t>(index / 3);
    return body < dresses->templates.size() ? dresses->templates[body] : "";
}

Sprite* ShopsInventory::ClothesTexture(int dress) const {
    const Shop* dresses = ShopAt(Dresses);
    if (!dresses || dress < 0 || dress >= static_cast<int>(dresses->Clothes.size())) return nullptr;
    return dresses->Clothes[dress].Get();
}

// A missing category or one without icons also gives 0, so the result alone does not prove that
// the item exists.
int ShopsInventory::Item(int category, int number, const char* where) const {
    const Shop* entry = ShopAt(category);
    if (entry && number >= 0 && number < entry->ItemCount()) return number;
    Debug::LogWarning(std::string(where) + ": item " + std::to_string(number) + " is not in category " +
                      std::to_string(category) + "; item 0 instead");
    return 0;
}

// The name inside the template file wins. If the file cannot be read or has no text name, the part
// of the path after the last slash is used, or the whole path when it has no slash.
std::string ShopsInventory::TemplateName(ContentLibrary& content, const std::string& templatePath) {
    if (const nlohmann::json* file = content.ReadFile("templates/" + templatePath + ".json")) {
        if (file->is_object() && file->contains("name") && (*file)["name"].is_string())
            return (*file)["name"].get<std::string>();
    }
    size_t slash = templatePath.find_last_of('/');
    return slash == std::string::npos ? templatePath : templatePath.substr(slash + 1);
}

void ShopsInventory::Describe(TypeBuilder<ShopsInventory>& type) {
    type.Field("DressTemplates", &ShopsInventory::DressTemplates)
        .Field("itemButtonTemplate", &ShopsInventory::itemButtonTemplate)
        .Field("shop", &ShopsInventory::shop);
}
