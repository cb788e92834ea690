/*
 * Gives animation events three targets: a wired event chosen by number, the scene switch and a
 * banner. The last two treat scene index 0 specially and do nothing when the shared object they
 * need does not exist.
 */
#include "player/StageAnimationEventTrigger.h"

#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include "services/AdmobManager.h"
#include "ui/SharedUI.h"

// A number outside the list is logged with the node's path, so the misconfigured object can be
// found, and nothing is raised.
void StageAnimationEventTrigger::InvokeAnimationEvent(int eventIndex) {
    if (eventIndex < 0 || eventIndex >= static_cast<int>(animationEvents.size())) {
        Debug::LogError("StageAnimationEventTrigger: no animation event " + std::to_string(eventIndex) + " on " +
                        Node().Path());
        return;
    }
    animationEvents[eventIndex].Invoke();
}

void StageAnimationEventTrigger::SwitchScene() {
    SharedUI* navigator = SharedUI::Instance;
    if (!navigator) return;
    // Leaving scene 0 goes to scene 1. From other scenes the navigator keeps the next index it
    // already has, so that must be set beforehand.
    if (GetEngine().Scenes().ActiveSceneIndex() == 0) navigator->SetNextSceneIndex(1);
    navigator->SwitchScene();
}

void StageAnimationEventTrigger::ShowRectBanner(const std::string& bannerName) {
    // Scene 0 gets no banner, whatever name is asked for.
    if (GetEngine().Scenes().ActiveSceneIndex() == 0) return;
    if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner(bannerName);
}

void StageAnimationEventTrigger::Describe(TypeBuilder<StageAnimationEventTrigger>& type) {
    type.Field("animationEvents", &StageAnimationEventTrigger::animationEvents)
        .Op("InvokeAnimationEvent", &StageAnimationEventTrigger::InvokeAnimationEvent)
        .Op("SwitchScene", &StageAnimationEventTrigger::SwitchScene)
        .Op("ShowRectBanner", &StageAnimationEventTrigger::ShowRectBanner);
}
