#pragma once
// Shows a fill image's fill amount as a whole percentage of minAmount..maxAmount.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

class FillToPercentage : public Component {
public:
    Ref<TextLabel> percentageText;
    int minAmount = 0;
    int maxAmount = 100;

    void OnEnabled() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<FillToPercentage>& type);

private:
    Ref<Image> _fillerReference;
};
