#pragma once
// A row of star icons: the first `count` in the earned colour, the rest in the empty one.
#include <vector>

#include "platform/math/Color.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

class StarRating : public Component {
public:
    std::vector<Ref<Image>> stars;
    Color earnedColor = Color::White();
    Color emptyColor = Color(1, 1, 1, 0.25f);

    void Show(int count);
    int Shown() const { return _shown; }

    static void Describe(TypeBuilder<StarRating>& type);

private:
    int _shown = 0;
};
