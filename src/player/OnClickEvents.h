#pragma once
// The menus' shared button dispatcher: acts by `buttonName` when a press on its button is released.
#include <string>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class OnClickEvents : public Component {
public:
    std::string buttonName;

    void OnPointerUp();

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<OnClickEvents>& type);

private:
    void OpenChapter(int mode);
};
