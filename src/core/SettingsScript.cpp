/*
 * Runs the settings screen: opening it loads the current volume and the saved quality into the
 * controls, and wired events send changes back. Volume goes straight to the engine's audio, while
 * quality is applied, shown by a glow and saved in one call.
 */
#include "core/SettingsScript.h"

#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "services/AdmobManager.h"
#include "ui/SharedUI.h"

namespace {
constexpr int FirstButtonQuality = 2;
}

void SettingsScript::OnEnabled() {
    if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner("rectBanner");
    if (Slider* slider = volumeSlider.Get()) slider->SetValue(GetEngine().Audio().MasterVolume());
    // Takes the same path as a button press, so opening the screen also plays the click and saves
    // the value again.
    SetGraphicSettings(GamePrefsHandler::GraphicQualitySetting());
}

void SettingsScript::UpdateVolume() {
    if (Slider* slider = volumeSlider.Get()) GetEngine().Audio().SetMasterVolume(slider->Value());
}

void SettingsScript::SetGraphicSettings(int no) {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    GetEngine().GetClock().SetQualityLevel(no);
    for (size_t i = 0; i < graphicButtons.size(); ++i) {
        Image* button = graphicButtons[i].Get();
        SceneNode* glow = button ? button->Node().Find("Glow") : nullptr;
        // Button 0 stands for level 2: with no = 3, 3 - 2 = 1 lights the second button. A level
        // below 2 lights none.
        if (glow) glow->SetActive(static_cast<int>(i) == no - FirstButtonQuality);
    }
    GamePrefsHandler::SetGraphicQualitySetting(no);
}

void SettingsScript::BackBtnClicked() {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner("banner");
    Node().SetActive(false);
    if (SharedUI::Instance) SharedUI::Instance->ReturnToPreviousMenu();
}

void SettingsScript::Describe(TypeBuilder<SettingsScript>& type) {
    type.Field("volumeSlider", &SettingsScript::volumeSlider)
        .Field("graphicButtons", &SettingsScript::graphicButtons)
        .Op("UpdateVolume", &SettingsScript::UpdateVolume)
        .Op("SetGraphicSettings", &SettingsScript::SetGraphicSettings)
        .Op("BackBtnClicked", &SettingsScript::BackBtnClicked);
}
