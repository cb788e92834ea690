#pragma once
// Removes its node, or the component of its node registered as componentName, `delay` seconds of
// game time after it becomes active. Switching it off before then cancels the removal; switching it
// on again starts the wait afresh.
#include <string>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class DelayedRemoval : public Component {
public:
    float delay = 1.0f;
    std::string componentName;  // empty: the whole node

    void RemoveNow();

    void OnEnabled() override;

    static void Describe(TypeBuilder<DelayedRemoval>& type);

private:
    Routine RemoveAfter(float seconds);
};
