/*
 * StartTypeWriter sets the portrait, announces the start and runs TypeLine, which fills the label
 * and announces the end. The handle in typingRoutine keeps it to one typing routine at a time.
 */
#include "player/TypeDialouge.h"

#include "platform/content/FieldCodec.h"
#include "platform/ui/Utf8.h"

void TypeDialouge::OnFirstFrame() {
    if (autoStart) StartTypeWriter();
}

void TypeDialouge::StartTypeWriter() {
    if (Image* image = img.Get()) image->SetSprite(renderSprite.Get());
    dialogueStarted.Invoke();
    // Two routines would append their characters to the same label.
    if (typingRoutine) StopRoutine(typingRoutine);
    typingRoutine = StartRoutine(TypeLine(dialogue));
}

Routine TypeDialouge::TypeLine(std::string line) {
    if (TextLabel* label = txt.Get()) label->SetText("");
    // Goes by whole UTF-8 characters, so a multi-byte letter is never shown half written.
    for (const std::string& c : Utf8Characters(line)) {
        if (TextLabel* label = txt.Get()) label->SetText(label->Text() + c);
        co_await Seconds(0.03);
    }
    co_await Seconds(2.0);
    // Cleared before the event, so a listener that starts the next line does not stop the routine
    // it is being called from.
    typingRoutine = RoutineHandle{};
    dialogueEnded.Invoke();
}

void TypeDialouge::Describe(TypeBuilder<TypeDialouge>& type) {
    type.Field("autoStart", &TypeDialouge::autoStart)
        .Field("img", &TypeDialouge::img)
        .Field("renderSprite", &TypeDialouge::renderSprite)
        .Field("txt", &TypeDialouge::txt)
        .Field("dialogue", &TypeDialouge::dialogue)
        .Field("dialogueStarted", &TypeDialouge::dialogueStarted)
        .Field("dialogueEnded", &TypeDialouge::dialogueEnded)
        .Op("StartTypeWriter", &TypeDialouge::StartTypeWriter)
        .Op("SetDialogueString", &TypeDialouge::SetDialogueString);
}
