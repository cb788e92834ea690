#pragma once
// The splash of the start-up scene: hands over to the menu scene 3 seconds of game time after the
// scene starts, waiting for nothing else.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class Splash : public Component {
public:
    static constexpr float HandOverSeconds = 3.0f;

    void OnEnabled() override;

    static void Describe(TypeBuilder<Splash>& type);

private:
    Routine LoadMenuAfter(float delay);
    bool _handedOver = false;
};
