/*
 * Filters what enters the trigger by tag, then invokes the event; a carried item bears the
 * player's tag too, so IsCarried has to rule it out.
 */
#include "player/TriggerZone.h"

#include "platform/content/FieldCodec.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneNode.h"
#include "player/vPickupItem.h"

void TriggerZone::OnTriggerEnter(Collider& other) {
    if (!other.Node().CompareTag(tagToCompare) || vPickupItem::IsCarried(other.Node())) return;
    if (once && _fired) return;
    // Set before the invocation, so the zone already counts as fired while the event's calls run.
    _fired = true;
    onPlayerEnter.Invoke();
}

void TriggerZone::Describe(TypeBuilder<TriggerZone>& type) {
    type.Field("tagToCompare", &TriggerZone::tagToCompare)
        .Field("once", &TriggerZone::once)
        .Field("onPlayerEnter", &TriggerZone::onPlayerEnter);
}
