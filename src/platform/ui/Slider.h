#pragma once
// A value between `minValue` and `maxValue`, set by code or by the pointer's horizontal position
// over the node's rectangle (left edge = minValue). Every change of the value invokes
// `onValueChanged` and then raises `ValueChanged` with the new value; setting the value it already
// has notifies no one.
#include "platform/base/Signal.h"
#include "platform/event/WiredEvent.h"
#include "platform/scene/Component.h"

template <class T> class TypeBuilder;

class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;                // kept within minValue..maxValue
    bool interactable = true;
    WiredEvent onValueChanged;

    Signal<float> ValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // 0 at minValue, 1 at maxValue (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    // The value under a pointer at this reference-resolution x.
    void SetValueFromPointer(float referenceX);

    void OnCreated() override { SetValueWithoutNotify(value); }

    static void Describe(TypeBuilder<Slider>& type);

private:
    float Clamped(float newValue) const;
};
