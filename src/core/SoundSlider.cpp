/*
 * Turns the pointer's x position into a fill amount while it is held down over the parent's
 * rectangle; otherwise the last value stays.
 */
#include "core/SoundSlider.h"

#include "core/GamePrefsHandler.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"

void SoundSlider::OnEnabled() { _volumeValue = static_cast<float>(GamePrefsHandler::CurrentVolume()); }

void SoundSlider::OnFrame() {
    // Following the pointer everywhere would move the bar under a press on the screen's other buttons.
    UiInput& ui = UiInput::Of(GetEngine());
    const SceneNode* bar = Node().Parent();
    if (!ui.IsPointerDown() || !bar) return;
    // Converted first because the limits are in reference units, not window pixels.
    Vector2 pointer = ui.ScreenToReference(GetEngine().GetInput().PointerPosition());
    if (!RectTransform::DrawnRectOf(*bar).Contains(pointer)) return;
    // With minValue 400 and maxValue 1400, a pointer at x = 900 gives 500 / 1000 = 0.5, a
    // half-filled bar.
    value = Mathf::InverseLerp(minValue, maxValue, pointer.x);
    if (Image* image = _filledImage.Get()) image->SetFillAmount(value);
}

void SoundSlider::Describe(TypeBuilder<SoundSlider>& type) {
    type.Field("_filledImage", &SoundSlider::_filledImage)
        .Field("minValue", &SoundSlider::minValue)
        .Field("maxValue", &SoundSlider::maxValue)
        .Field("value", &SoundSlider::value);
}
