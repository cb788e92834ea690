/*
 * Registers an entry's two fields and switches off every listed menu, skipping entries whose node
 * reference is empty.
 */
#include "ui/AllMenus.h"

#include "platform/content/FieldCodec.h"

void AllMenus::Describe(TypeBuilder<AllMenus>& type) {
    type.Field("name", &AllMenus::name).Field("menu", &AllMenus::menu);
}

void AllMenus::HideAll(std::vector<AllMenus>& entries) {
    for (AllMenus& entry : entries) {
        if (SceneNode* menu = entry.menu.Get()) menu->SetActive(false);
    }
}
