/*
 * Registers both fields of a talk line by name.
 */
#include "player/Dialogue.h"

void Dialogue::Describe(TypeBuilder<Dialogue>& type) {
    type.Field("dialogueMsg", &Dialogue::dialogueMsg).Field("characterRender", &Dialogue::characterRender);
}
