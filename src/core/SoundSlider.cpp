#include "core/SoundSlider.h"

#include "core/GamePrefsHandler.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"

void SoundSlider::OnEnabled() { _volumeValue = static_cast<float>(GamePrefsHandler::CurrentVolume()); }

void SoundSlider::OnFrame() {
    value = Mathf::InverseLerp(minValue, maxValue, GetEngine().GetInput().PointerPosition().x);
    if (Image* image = _filledImage.Get()) image->SetFillAmount(value);
}

void SoundSlider::Describe(TypeBuilder<SoundSlider>& type) {
    type.Field("_filledImage", &SoundSlider::_filledImage)
        .Field("minValue", &SoundSlider::minValue)
        .Field("maxValue", &SoundSlider::maxValue)
        .Field("value", &SoundSlider::value);
}
