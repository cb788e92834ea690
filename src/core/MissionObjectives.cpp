/*
 * Registers the list of modes by name for authored content.
 */
#include "core/MissionObjectives.h"

#include "platform/content/FieldCodec.h"

void MissionObjectives::Describe(TypeBuilder<MissionObjectives>& type) {
    type.Field("modes", &MissionObjectives::modes);
}
