#pragma once
// A picture (or a plain coloured area when it has no sprite) stretched over the node's rectangle.
//
// `fillAmount` shows only that share of the picture, filled from the left edge; 1 shows it whole.
// Only images that are raycast targets catch the pointer (see UiInput).
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

template <class T> class TypeBuilder;

class Image : public Component {
public:
    Ref<Sprite> sprite;            // asset id; empty draws a plain area of `color`
    Color color = Color::White();  // tint, with alpha
    float fillAmount = 1.0f;       // 0..1
    bool raycastTarget = true;

    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Sprite* value) { sprite = value; }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }
    float FillAmount() const;      // clamped to 0..1
    void SetFillAmount(float amount);

    static void Describe(TypeBuilder<Image>& type);
};
