/*
 * Registers a mode's name and its nested levels for content.
 */
#include "core/Mode.h"

#include "platform/content/FieldCodec.h"

void Mode::Describe(TypeBuilder<Mode>& type) { type.Field("modeName", &Mode::modeName).Field("levels", &Mode::levels); }
