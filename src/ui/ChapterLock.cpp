/*
 * Deactivates the component's own node on Open and registers that method.
 */
#include "ui/ChapterLock.h"

#include "platform/scene/SceneNode.h"

void ChapterLock::Open() { Node().SetActive(false); }

void ChapterLock::Describe(TypeBuilder<ChapterLock>& type) { type.Op("Open", &ChapterLock::Open); }
