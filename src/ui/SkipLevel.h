#pragma once
// On a skip-level screen: while active it waits for the skip-level reward, then advances progress
// as a completion would and loads the new current level through "Loading".
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class SkipLevel : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<SkipLevel>& type);

private:
    void OnSkipLevel();
};
