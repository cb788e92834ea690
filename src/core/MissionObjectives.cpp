/*
 * Registers the mission list's modes as its one reflected field.
 */
#include "core/MissionObjectives.h"

void MissionObjectives::Describe(TypeBuilder<MissionObjectives>& type) {
    type.Field("modes", &MissionObjectives::modes);
}
