#pragma once
// A try-out pickup of a level: each time it becomes active it shows a random wardrobe item of its
// collection that the player does not wear (a hair or glasses model, or a body in a dress texture),
// and when the player walks into it, it offers that item through the "TryPopUp" of the gameplay
// screens. Leaving the pickup closes the offer.
//
// The draw is among the items other than the selected one; when there is none, the pickup shows
// nothing and offers nothing. The player's several colliders count as one visit.
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "ui/CollectionType.h"

class AttackCollections : public Component, public PhysicsListener {
public:
    std::string _tagToCompare;
    CollectionType _collectionType = CollectionType::None;
    Ref<SceneNode> ItemObject;
    int length = 0;
    Ref<AnimatorController> runtimeAnimatorController;

    int TextureIndex() const { return _textureIndex; }
    bool Offering() const { return _offering; }

    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(TypeBuilder<AttackCollections>& type);

private:
    // A uniform draw among 0..count-1 other than `excluded`; -1 when none is left.
    int DrawOther(int count, int excluded);

    int _textureIndex = -1;
    bool _offering = false;
    int _inside = 0;  // colliders with the tag inside the trigger
};
