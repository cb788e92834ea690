#pragma once
// One cross-promotion entry a panel can show: made by CPHandler from the feed (with the two
// downloaded pictures), or authored as a panel's fallback entry.
#include <string>

#include "platform/base/Object.h"
#include "platform/render/Sprite.h"

template <class T> class TypeBuilder;

struct CPDownloadData {
    std::string gameName;
    std::string bundleID;
    Ref<Sprite> largeCP;  // empty when its download failed
    Ref<Sprite> smallCP;
    bool isCurrentGame = false;
    int active = 1;
    int priority = 0;

    static void Describe(TypeBuilder<CPDownloadData>& type);
};
