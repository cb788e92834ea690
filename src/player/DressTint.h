#pragma once
// Dresses a playable body's model in its outfit: the clothes ("Top") take the main colour of the
// texture its material wears, following every change the wardrobe or a try makes to it.
#include <string>

#include "platform/reflect/Registry.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

class DressTint : public Component {
public:
    Ref<Material> material;
    std::string clothes = "Top";

    void OnLateFrame() override;

    static void Describe(TypeBuilder<DressTint>& type);

private:
    const Sprite* _shown = nullptr;
    bool _applied = false;
};
