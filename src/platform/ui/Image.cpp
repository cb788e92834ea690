/*
 * Registers the image's fields and operations, and keeps the fill share within 0 to 1 on both
 * reading and writing.
 */
#include "platform/ui/Image.h"

#include "platform/content/FieldCodec.h"
#include "platform/math/Mathf.h"
#include "platform/reflect/Registry.h"

void Image::Describe(TypeBuilder<Image>& type) {
    type.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("raycastTarget", &Image::raycastTarget)
        .Op("SetFillAmount", &Image::SetFillAmount)
        .Op("SetAlpha", &Image::SetAlpha)
        .Op("SetSprite", &Image::SetSprite);
}

// Clamped here as well as in the setter because `fillAmount` is public and can be loaded directly:
// a stored 1.5 reads as 1.
float Image::FillAmount() const { return Mathf::Clamp01(fillAmount); }

void Image::SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }
