/*
 * Passes text, portrait and the start call on to the typewriter, and replaces the run-time
 * listeners for the button and the end of the line. With the typewriter or button unset, the calls
 * that need it do nothing.
 */
#include "player/DialoguesPanel.h"

#include "platform/content/FieldCodec.h"

void DialoguesPanel::ShowDialogue() {
    if (TypeDialouge* typer = typeDialogue.Get()) typer->StartTypeWriter();
}

void DialoguesPanel::SetCharacterRender(Sprite* sprite) {
    if (TypeDialouge* typer = typeDialogue.Get()) typer->SetRenderSprite(sprite);
}

void DialoguesPanel::SetDialogueString(const std::string& dialogue) {
    if (TypeDialouge* typer = typeDialogue.Get()) typer->SetDialogueString(dialogue);
}

void DialoguesPanel::SetNextBtnListener(std::function<void()> action) {
    Button* button = nextBtn.Get();
    if (!button) return;
    // Removing first keeps a single run-time listener; otherwise each call would add one and a
    // single press would run them all.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void DialoguesPanel::SetDialogueEndListener(std::function<void()> action) {
    TypeDialouge* typer = typeDialogue.Get();
    if (!typer) return;
    // Replaced for the same reason: an earlier line's end action must not run again for this one.
    typer->dialogueEnded.RemoveAllListeners();
    typer->dialogueEnded.AddListener(std::move(action));
}

void DialoguesPanel::Describe(TypeBuilder<DialoguesPanel>& type) {
    type.Field("typeDialogue", &DialoguesPanel::typeDialogue)
        .Field("nextBtn", &DialoguesPanel::nextBtn)
        .Op("ShowDialogue", &DialoguesPanel::ShowDialogue)
        .Op("SetDialogueString", &DialoguesPanel::SetDialogueString);
}
