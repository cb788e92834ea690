#include "ui/SkipLevel.h"

#include "core/GamePrefsHandler.h"
#include "level/GamePlayManager.h"
#include "platform/engine/Engine.h"
#include "services/Callbacks.h"
#include "ui/GamePlayUIManager.h"

void SkipLevel::OnEnabled() { Callbacks::OnSkipLevel.Subscribe(this, &SkipLevel::OnSkipLevel); }

void SkipLevel::OnDisabled() { Callbacks::OnSkipLevel.Unsubscribe(this, &SkipLevel::OnSkipLevel); }

void SkipLevel::OnSkipLevel() {
    // A skip asked for on the pause screen leaves a stopped clock, which the loading screen needs.
    GetEngine().GetClock().SetTimeScale(1.0f);
    if (GamePlayManager::Instance) GamePlayManager::Instance->UnlockNextLevel();
    GamePlayUIManager::LoadCurrentLevel();
}

void SkipLevel::Describe(TypeBuilder<SkipLevel>& /*type*/) {}
