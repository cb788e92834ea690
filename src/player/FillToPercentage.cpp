/*
 * Maps an image's fill amount onto a number range every frame and writes it to the label on the
 * same node.
 */
#include "player/FillToPercentage.h"

#include <string>

#include "platform/content/FieldCodec.h"
#include "platform/math/Mathf.h"

void FillToPercentage::OnEnabled() { percentageText = GetComponent<TextLabel>(); }

void FillToPercentage::OnFrame() {
    Image* filler = _fillerReference.Get();
    TextLabel* label = percentageText.Get();
    if (!filler || !label) return;
    const float amount = Mathf::Lerp(static_cast<float>(minAmount), static_cast<float>(maxAmount), filler->FillAmount());
    // The cast cuts off the fraction, so with 0 to 100 a fill of 0.999 shows 99%; with 50 to 100 a
    // fill of 0.5 shows 75%.
    label->SetText(std::to_string(static_cast<int>(amount)) + "%");
}

void FillToPercentage::Describe(TypeBuilder<FillToPercentage>& type) {
    type.Field("_fillerReference", &FillToPercentage::_fillerReference)
        .Field("minAmount", &FillToPercentage::minAmount)
        .Field("maxAmount", &FillToPercentage::maxAmount);
}
