/*
 * Maps each shop type to its own set of GamePrefsHandler calls and keeps no state itself. Each
 * method has its own switch, so a new shop type needs a case in all four.
 */
#include "player/WardrobeSaves.h"

#include "core/GamePrefsHandler.h"
#include "platform/base/Log.h"

using P = GamePrefsHandler;

bool WardrobeSaves::IsUnlocked(ShopType type, int item) {
    switch (type) {
        // Dress 0 is answered without reading the saves, so it needs no unlock record.
        case ShopType::Dresses: return item == 0 || P::IsPlayerUnlocked(item);
        case ShopType::Hairs: return P::IsPlayerHairUnlocked(item);
        case ShopType::Glasses: return P::IsPlayerGlassesUnlocked(item);
        default: return false;
    }
}

int WardrobeSaves::Selection(ShopType type) {
    switch (type) {
        case ShopType::Dresses: return P::CurrentPlayerNo();
        case ShopType::Hairs: return P::PlayerHairNo();
        case ShopType::Glasses: return P::PlayerGlassesNo();
        // No item index is negative, so -1 cannot be mistaken for a selected item.
        default: return -1;
    }
}

void WardrobeSaves::Select(ShopType type, int item) {
    switch (type) {
        case ShopType::Dresses: P::SetCurrentPlayerNo(item); break;
        case ShopType::Hairs: P::SetPlayerHairNo(item); break;
        case ShopType::Glasses: P::SetPlayerGlassesNo(item); break;
        default: break;
    }
}

void WardrobeSaves::UnlockAndSelect(ShopType type, int item) {
    switch (type) {
        case ShopType::Dresses: P::UnlockPlayer(item); break;
        case ShopType::Hairs: P::UnlockPlayerHair(item); break;
        case ShopType::Glasses: P::UnlockPlayerGlasses(item); break;
        // Returns rather than breaks, so Select below is reached only after a real unlock.
        case ShopType::None: Debug::Log("None Shop"); return;
        default: Debug::Log("Wrong Shop"); return;
    }
    Select(type, item);
}
