/*
 * Registers a level's three text fields by name, so authored content can fill them.
 */
#include "core/Level.h"

#include "platform/content/FieldCodec.h"

void Level::Describe(TypeBuilder<Level>& type) {
    type.Field("levelRender", &Level::levelRender)
        .Field("levelSceneName", &Level::levelSceneName)
        .Field("levelObjective", &Level::levelObjective);
}
