/*
 * Registers the scroll view and button roots by name; LevelSelectionScript indexes the roots by
 * level.
 */
#include "ui/LevelSelectionModeEntity.h"

#include "platform/content/FieldCodec.h"

void LevelSelectionModeEntity::Describe(TypeBuilder<LevelSelectionModeEntity>& type) {
    type.Field("scrollRect", &LevelSelectionModeEntity::scrollRect)
        .Field("levelsTransforms", &LevelSelectionModeEntity::levelsTransforms);
}
