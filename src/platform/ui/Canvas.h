#pragma once
// Marks the root of a user-interface tree, which spans the reference screen. Canvases are drawn
// and hit in order of `sortingOrder` (higher on top), then in hierarchy order (later on top). A
// canvas below another canvas is drawn as a tree of its own, not as part of its parent's.
#include "platform/scene/Component.h"

template <class T> class TypeBuilder;

class Canvas : public Component {
public:
    int sortingOrder = 0;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    static void Describe(TypeBuilder<Canvas>& type);
};
