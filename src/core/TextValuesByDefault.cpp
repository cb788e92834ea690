/*
 * Puts "0" into the label on its own node, if there is one.
 */
#include "core/TextValuesByDefault.h"

#include "platform/ui/TextLabel.h"

void TextValuesByDefault::OnEnabled() {
    if (TextLabel* label = GetComponent<TextLabel>()) label->SetText("0");
}

void TextValuesByDefault::Describe(TypeBuilder<TextValuesByDefault>& /*type*/) {}
