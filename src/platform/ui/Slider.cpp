/*
 * Keeps the value in range and tells listeners when it changes. Pointer positions become
 * fractions, fractions become values, and both finish in SetValue, the path that notifies;
 * SetValueWithoutNotify clamps in silence.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/RectTransform.h"

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("interactable", &Slider::interactable)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Op("SetValue", &Slider::SetValue)
        .Op("SetNormalizedValue", &Slider::SetNormalizedValue);
}

float Slider::Clamped(float newValue) const {
    // std::clamp needs its low bound first, so the limits are sorted; a slider running from 10
    // down to 0 works.
    return std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

void Slider::SetValue(float newValue) {
    float clamped = Clamped(newValue);
    if (clamped == value) return;
    // Stored before notifying, so listeners read the new value, and one that sets it again returns
    // at the check above.
    value = clamped;
    onValueChanged.Invoke();
    ValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) { value = Clamped(newValue); }

float Slider::NormalizedValue() const {
    // The test for equal limits avoids dividing by zero. A reversed range still works: 7.5 between
    // 10 and 0 gives 0.25.
    return maxValue == minValue ? 0.0f : Mathf::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(fraction)));
}

void Slider::SetValueFromPointer(float referenceX) {
    // The drawn rectangle includes scale, so the fraction matches what the pointer is over.
    Rect rect = RectTransform::DrawnRectOf(Node());
    SetNormalizedValue(rect.width > 0 ? (referenceX - rect.x) / rect.width : 0.0f);
}
