#pragma once
// The dialogue panel's typewriter: types a line into its label at 0.03 s a character, shows the
// speaker's portrait, and ends the line two seconds after it is typed out.
#include <string>

#include "platform/event/WiredEvent.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextLabel.h"

class TypeDialouge : public Component {
public:
    bool autoStart = true;
    Ref<Image> img;
    Ref<Sprite> renderSprite;
    Ref<TextLabel> txt;
    std::string dialogue;
    WiredEvent dialogueStarted;
    WiredEvent dialogueEnded;
    RoutineHandle typingRoutine;

    void StartTypeWriter();
    void SetRenderSprite(Sprite* sprite) { renderSprite = sprite; }
    void SetDialogueString(const std::string& dialogueString) { dialogue = dialogueString; }

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<TypeDialouge>& type);

private:
    Routine TypeLine(std::string line);
};
