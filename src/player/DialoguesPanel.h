#pragma once
// The "DialoguesPanel" menu: hands the current line to its typewriter and keeps one run-time
// listener each on its button and on the typewriter's end, beside the authored ones.
#include <functional>
#include <string>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/render/Sprite.h"
#include "player/TypeDialouge.h"

class DialoguesPanel : public Component {
public:
    Ref<TypeDialouge> typeDialogue;
    Ref<Button> nextBtn;

    void ShowDialogue();
    void SetCharacterRender(Sprite* sprite);
    void SetDialogueString(const std::string& dialogue);
    void SetNextBtnListener(std::function<void()> action);
    void SetDialogueEndListener(std::function<void()> action);

    static void Describe(TypeBuilder<DialoguesPanel>& type);
};
