/*
 * Shows a text in a pop-up while enabled: the enable event carries the text to SetRewardToShow,
 * and ClosePopUp hides the panel and raises the close event.
 */
#include "economy/SpecialReward.h"

#include "platform/content/FieldCodec.h"

#include "core/EventManager.h"

// Paired with OnDisabled, so text sent while this is disabled is not shown.
void SpecialReward::OnEnabled() { EventManager::OnSpecialMenuEnableEvent.Subscribe(this, &SpecialReward::SetRewardToShow); }

void SpecialReward::OnDisabled() {
    EventManager::OnSpecialMenuEnableEvent.Unsubscribe(this, &SpecialReward::SetRewardToShow);
}

void SpecialReward::SetRewardToShow(const std::string& detail) {
    if (TextLabel* label = _description.Get()) label->SetText(detail);
    if (SceneNode* popUp = _popUp.Get()) popUp->SetActive(true);
}

void SpecialReward::ClosePopUp() {
    if (SceneNode* popUp = _popUp.Get()) popUp->SetActive(false);
    // Raised once the panel is hidden but before this node is switched off.
    EventManager::OnSpecialMenuCloseEvent.Raise();
    Node().SetActive(false);
}

void SpecialReward::Describe(TypeBuilder<SpecialReward>& type) {
    type.Field("_description", &SpecialReward::_description)
        .Field("_popUp", &SpecialReward::_popUp)
        .Op("ClosePopUp", &SpecialReward::ClosePopUp);
}
