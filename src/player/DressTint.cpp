/*
 * Checks the material's texture each late frame and, when it has changed, swaps the animator's
 * tint entry for the clothes.
 */
#include "player/DressTint.h"

#include "platform/anim/Animator.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneNode.h"

void DressTint::OnLateFrame() {
    const Material* worn = material.Get();
    const Sprite* texture = worn ? worn->MainTexture() : nullptr;
    // _shown starts as null, so _applied is what lets the first pass run when there is no texture.
    if (_applied && texture == _shown) return;
    Animator* animator = GetComponent<Animator>();
    if (!animator) return;
    _applied = true;
    _shown = texture;
    const auto* patterned = dynamic_cast<const Texture*>(texture);
    // The old tint goes even when the new texture has no colours, so no earlier outfit's colour
    // lingers.
    std::erase_if(animator->tints, [this](const MaterialTint& tint) { return tint.material == clothes; });
    if (patterned && !patterned->colors.empty()) animator->tints.push_back({clothes, patterned->colors.front()});
}

void DressTint::Describe(TypeBuilder<DressTint>& type) {
    type.Field("material", &DressTint::material).Field("clothes", &DressTint::clothes);
}
