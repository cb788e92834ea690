#pragma once
// The settings screen: master volume and the graphics quality buttons (levels 2, 3, ... in order).
#include <vector>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

class SettingsScript : public Component {
public:
    Ref<Slider> volumeSlider;
    std::vector<Ref<Image>> graphicButtons;  // each with a "Glow" child

    void UpdateVolume();
    void SetGraphicSettings(int no);
    void BackBtnClicked();

    void OnEnabled() override;

    static void Describe(TypeBuilder<SettingsScript>& type);
};
