/*
 * Casts the player's chosen body in a cut-scene. The first frame runs in a fixed order: create the
 * body, raise onSpawn, then point the cut-scene's tracks at the results. Tracks are found by
 * comparing their stream names with the two configured names, and each match is rebound.
 */
#include "player/SpawnObjectForTimeline.h"

#include "core/GameManager.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "player/SpawnObject.h"

void SpawnObjectForTimeline::OnFirstFrame() {
    int body = GameManager::Instance ? GameManager::Instance->GetPlayerIndex() : 0;
    // A body index without a template skips the actor, but onSpawn is still raised.
    if (body >= 0 && body < static_cast<int>(templates.size())) {
        if (SceneNode* actor = GetEngine().Content().Instantiate(templates[body], &Node())) {
            actor->SetLocalPosition(Vector3());
            actor->SetLocalRotation(Quaternion());
            _animator = actor->GetComponentInChildren<Animator>(true);
        }
    }
    // Must come before the binding below: a SpawnItem call wired to this event fills _item, which
    // the activation tracks need.
    onSpawn.Invoke();
    CutscenePlayer* player = cutscenePlayer.Get();
    TimelineAsset* asset = cutsceneAsset.Get();
    if (!player || !asset) return;
    for (const TimelineTrack& track : asset->tracks) {
        // The binding goes to the node that carries the animator, which may lie below the root of
        // the created body. Without an animator the animation tracks keep their bindings.
        if (track.streamName == animationTrackName && _animator) player->SetBinding(track.streamName, &_animator->Node());
    }
    if (haveObjectInHands) {
        for (const TimelineTrack& track : asset->tracks) {
            // Binds the item as it is at this moment, so one spawned later is not picked up by
            // these tracks.
            if (track.streamName == activationTrackName) player->SetBinding(track.streamName, _item.Get());
        }
    }
}

// Needs the animator from OnFirstFrame, as the item hangs on one of its bones.
void SpawnObjectForTimeline::SpawnItem() {
    if (SceneNode* item = SpawnItemOnBone(_animator.Get(), itemParent, itemTemplate, itemPosition, itemRotation,
                                          itemScale)) {
        _item = item;
    }
}

void SpawnObjectForTimeline::Describe(TypeBuilder<SpawnObjectForTimeline>& type) {
    type.Field("templates", &SpawnObjectForTimeline::templates)
        .Field("animationTrackName", &SpawnObjectForTimeline::animationTrackName)
        .Field("cutscenePlayer", &SpawnObjectForTimeline::cutscenePlayer)
        .Field("cutsceneAsset", &SpawnObjectForTimeline::cutsceneAsset)
        .Field("onSpawn", &SpawnObjectForTimeline::onSpawn)
        .Field("itemTemplate", &SpawnObjectForTimeline::itemTemplate)
        .Field("itemParent", &SpawnObjectForTimeline::itemParent)
        .Field("itemPosition", &SpawnObjectForTimeline::itemPosition)
        .Field("itemRotation", &SpawnObjectForTimeline::itemRotation)
        .Field("itemScale", &SpawnObjectForTimeline::itemScale)
        .Field("haveObjectInHands", &SpawnObjectForTimeline::haveObjectInHands)
        .Field("activationTrackName", &SpawnObjectForTimeline::activationTrackName)
        .Op("SpawnItem", &SpawnObjectForTimeline::SpawnItem);
}
