#pragma once
// Creates the player's chosen character body as the actor of a cut-scene and rebinds the
// cut-scene's animation tracks (and, with an item in hand, its activation tracks) to it.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/event/WiredEvent.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/timeline/CutscenePlayer.h"
#include "platform/timeline/TimelineAsset.h"
#include "player/ItemParent.h"

class SpawnObjectForTimeline : public Component {
public:
    std::vector<std::string> templates;
    std::string animationTrackName = "Animation Track";
    Ref<CutscenePlayer> cutscenePlayer;
    Ref<TimelineAsset> cutsceneAsset;
    WiredEvent onSpawn;
    std::string itemTemplate;
    ItemParent itemParent = ItemParent::RightHand;
    Vector3 itemPosition;
    Vector3 itemRotation;
    Vector3 itemScale{1, 1, 1};
    bool haveObjectInHands = false;
    std::string activationTrackName = "Activation Track";

    void SpawnItem();
    SceneNode* GetItem() const { return _item.Get(); }
    Animator* GetAnimator() const { return _animator.Get(); }

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<SpawnObjectForTimeline>& type);

private:
    Ref<Animator> _animator;
    Ref<SceneNode> _item;
};
