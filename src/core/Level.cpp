/*
 * Registers a level's picture id, scene name and objective for reflection.
 */
#include "core/Level.h"

void Level::Describe(TypeBuilder<Level>& type) {
    type.Field("levelRender", &Level::levelRender)
        .Field("levelSceneName", &Level::levelSceneName)
        .Field("levelObjective", &Level::levelObjective);
}
