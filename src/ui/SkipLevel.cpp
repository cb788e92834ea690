#include "ui/SkipLevel.h"

#include "core/GamePrefsHandler.h"
#include "level/GamePlayManager.h"
#include "services/Callbacks.h"
#include "ui/GamePlayUIManager.h"

void SkipLevel::OnEnabled() { Callbacks::OnSkipLevel.Subscribe(this, &SkipLevel::OnSkipLevel); }

void SkipLevel::OnDisabled() { Callbacks::OnSkipLevel.Unsubscribe(this, &SkipLevel::OnSkipLevel); }

void SkipLevel::OnSkipLevel() {
    if (GamePlayManager::Instance) GamePlayManager::Instance->UnlockNextLevel();
    GamePlayUIManager::LoadCurrentLevel();
}

void SkipLevel::Describe(TypeBuilder<SkipLevel>& /*type*/) {}
