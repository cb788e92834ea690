#pragma once
// Resets a counter label to "0" each time it is shown.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class TextValuesByDefault : public Component {
public:
    void OnEnabled() override;

    static void Describe(TypeBuilder<TextValuesByDefault>& type);
};
