#pragma once
// A fill bar that follows the pointer's horizontal position while a finger is on the bar it fills
// (its parent); it changes no volume. minValue and maxValue are x positions on the 1920-wide
// reference screen the interface is laid out on, so the bar fits any window.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

class SoundSlider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.5f;

    void OnEnabled() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<SoundSlider>& type);

private:
    Ref<Image> _filledImage;
    float _volumeValue = 0.0f;
};
