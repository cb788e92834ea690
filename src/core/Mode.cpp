/*
 * Registers a mode's name and its levels for reflection.
 */
#include "core/Mode.h"

void Mode::Describe(TypeBuilder<Mode>& type) { type.Field("modeName", &Mode::modeName).Field("levels", &Mode::levels); }
