/*
 * Registers both loan fields under their own names for the reflection registry.
 */
#include "core/TryReward.h"

void TryReward::Describe(TypeBuilder<TryReward>& type) {
    type.Field("active", &TryReward::active).Field("index", &TryReward::index);
}
