#pragma once
// A model (a hair style, a pair of glasses) that hangs at a socket joint of the character whose
// Animator is above this node. While the node is active, that animator lists it among its pose's
// attachments; the node's own transform is not used for drawing it. The model is a content path
// ("models/Hair2.glb"), loaded once through the content library; an empty one hangs nothing.
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

class CharacterModel;
template <class T> class TypeBuilder;

class ModelAttachment : public Component {
public:
    std::string model;
    std::string socket;  // a joint of the character's skeleton, e.g. "HeadTop"
    Color tint{1, 1, 1, 1};  // times the model's own colours

    // Null while `model` is empty or does not load.
    const CharacterModel* Model();

    static void Describe(TypeBuilder<ModelAttachment>& type);

private:
    std::string _loadedPath;
    const CharacterModel* _loaded = nullptr;
};
