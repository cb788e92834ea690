#pragma once
// The wardrobe's data: per category (dresses, hairs, glasses, in that order) a Shop, the item button
// template of each category, and the three bodies a level's clothes pickup shows.
//
// Dress n is body n / 3 in clothes texture n. Every lookup by number stays inside its array: an
// out-of-range number gives nothing here, and Item() maps it to item 0 with one log line.
#include <string>
#include <vector>

#include "platform/content/DataAsset.h"
#include "player/Shop.h"

class ContentLibrary;
template <class T> class TypeBuilder;

class ShopsInventory : public DataAsset {
public:
    static constexpr int Dresses = 0, Hairs = 1, Glasses = 2;  // category indices
    static constexpr int DressCount = 9;

    std::vector<std::string> DressTemplates;
    std::vector<std::string> itemButtonTemplate;
    std::vector<Shop> shop;

    const std::vector<Shop>& GetShop() const { return shop; }
    // The shop of a category index, or null.
    const Shop* ShopAt(int category) const;
    // Empty when there is no entry.
    std::string GetElementTemplate(int index) const;
    // The dress shop's body for dress numbers 0-8; empty for any other number.
    std::string GetPlayerTemplate(int index) const;
    // The clothes texture of a dress, or null.
    Sprite* ClothesTexture(int dress) const;
    // `number` when it is an item of the category; otherwise 0, with one log line naming `where`.
    int Item(int category, int number, const char* where) const;

    // The root name of a template file ("Wardrobe/Hair0" -> "Hair0"), as its copies are named.
    static std::string TemplateName(ContentLibrary& content, const std::string& templatePath);

    static void Describe(TypeBuilder<ShopsInventory>& type);
};
