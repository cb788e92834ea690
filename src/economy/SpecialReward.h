#pragma once
// The special-reward pop-up: shows the text other parts send and reports when it is closed.
#include <string>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/TextLabel.h"

class SpecialReward : public Component {
public:
    void ClosePopUp();
    void ShowDescription(const std::string& detail);

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<SpecialReward>& type);

private:
    Ref<TextLabel> _description;
    Ref<SceneNode> _popUp;
};
