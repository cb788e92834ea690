/*
 * Copies a shape's colour into the tint list of the nearest animator found from this node upwards.
 */
#include "player/ShapeTint.h"

#include "platform/anim/Animator.h"
#include "platform/scene/SceneNode.h"

void ShapeTint::OnEnabled() {
    ShapeRenderer* source = shape.Get();
    Animator* animator = Node().GetComponentInParent<Animator>();
    if (!source || !animator) return;
    // An entry for the same material is overwritten, so enabling the node again does not pile up
    // duplicates.
    for (MaterialTint& tint : animator->tints) {
        if (tint.material == material) {
            tint.color = source->GetColor();
            return;
        }
    }
    animator->tints.push_back({material, source->GetColor()});
}

void ShapeTint::Describe(TypeBuilder<ShapeTint>& type) {
    type.Field("shape", &ShapeTint::shape).Field("material", &ShapeTint::material);
}
