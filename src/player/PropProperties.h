#pragma once
// On every hair and glasses model: the local poses it can take on a head. Pose 0 is the one used on
// attach; the model also applies it on its own first frame, so a copy placed by hand sits right.
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

template <class T> class TypeBuilder;

struct Properties {
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale{1, 1, 1};

    static void Describe(TypeBuilder<Properties>& type);
};

class PropProperties : public Component {
public:
    std::vector<Properties> properties;

    // Applies pose i to the local position, rotation and scale; a missing pose changes nothing.
    void SetObjectTransform(int i);
    // Stores the current local pose into entry i, growing the list when needed.
    void SetTransformValues(int i);

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<PropProperties>& type);
};
