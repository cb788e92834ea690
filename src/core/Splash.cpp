#include "core/Splash.h"

#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"

void Splash::OnEnabled() {
    // Deactivation stops the wait; only a finished hand-over is not repeated.
    if (_handedOver) return;
    StartRoutine(LoadMenuAfter(HandOverSeconds));
}

Routine Splash::LoadMenuAfter(float delay) {
    co_await Seconds(delay);
    _handedOver = true;
    GetEngine().Scenes().LoadScene(1);
}

void Splash::Describe(TypeBuilder<Splash>& /*type*/) {}
