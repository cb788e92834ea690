#pragma once
// On a chapter button's lock overlay: the end of its unlock animation calls Open, which takes the
// overlay away, so the chapter shows open at once rather than when the menu is next shown.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class ChapterLock : public Component {
public:
    void Open();

    static void Describe(TypeBuilder<ChapterLock>& type);
};
