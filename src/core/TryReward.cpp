/*
 * Registers both fields by name with the type builder.
 */
#include "core/TryReward.h"

#include "platform/content/FieldCodec.h"

void TryReward::Describe(TypeBuilder<TryReward>& type) {
    type.Field("active", &TryReward::active).Field("index", &TryReward::index);
}
