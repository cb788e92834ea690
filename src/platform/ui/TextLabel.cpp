/*
 * Registers the label's text, font size, colour, alignment and best-fit settings as authored
 * fields, and SetText as an operation that can be called by name.
 */
#include "platform/ui/TextLabel.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void TextLabel::Describe(TypeBuilder<TextLabel>& type) {
    type.Field("text", &TextLabel::text)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("color", &TextLabel::color)
        .Field("alignment", &TextLabel::alignment)
        .Field("bestFit", &TextLabel::bestFit)
        .Field("bestFitMinSize", &TextLabel::bestFitMinSize)
        .Op("SetText", &TextLabel::SetText);
}
