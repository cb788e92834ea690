#pragma once
// A picture (or a plain coloured area when it has no sprite) stretched over the node's rectangle.
//
// `fillAmount` shows only that share of the picture, growing from the edge `fillOrigin` names
// (horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top), or sweeping round the centre from the
// side `fillOrigin` names (radial: 0 bottom, 1 right, 2 top, 3 left); 1 shows it whole.
// Only images that are raycast targets catch the pointer (see UiInput).
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

template <class T> class TypeBuilder;

class Image : public Component {
public:
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

    Ref<Sprite> sprite;            // asset id; empty draws a plain area of `color`
    Color color = Color::White();  // tint, with alpha
    float fillAmount = 1.0f;       // 0..1
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;     // radial only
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
