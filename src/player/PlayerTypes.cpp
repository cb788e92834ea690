/*
 * Makes the player types known to the type registry and gives their content checks one entry
 * point. RegisterPlayerTypes hands over each type under a text name in one of three roles: records
 * are plain values held by other objects, components sit on scene nodes, and the one asset is a
 * data object of its own. CheckPlayerContent is independent of that list: it takes an engine and
 * adds up what two checks return.
 */
#include "player/PlayerTypes.h"

#include "platform/reflect/Registry.h"
#include "player/AttackCollections.h"
#include "player/CharacterSelection.h"
#include "player/ControllerSwapCheck.h"
#include "player/CollisionDetection.h"
#include "player/Controls.h"
#include "player/CurveMovement.h"
#include "player/Dialogue.h"
#include "player/DialoguesPanel.h"
#include "player/FillToPercentage.h"
#include "player/FootstepSounds.h"
#include "player/FollowAI.h"
#include "player/IKPoints.h"
#include "player/ImageFader.h"
#include "player/MessageBehaviour.h"
#include "player/MesssageItem.h"
#include "player/OnClickEvents.h"
#include "player/PickupHold.h"
#include "player/PlayerCustomization.h"
#include "player/PlayerController.h"
#include "player/PropProperties.h"
#include "player/Shop.h"
#include "player/ShopsInventory.h"
#include "player/SpawnObject.h"
#include "player/SpawnObjectForTimeline.h"
#include "player/StageAnimationEventTrigger.h"
#include "player/StageEventTrigger.h"
#include "player/DressTint.h"
#include "player/ShapeTint.h"
#include "player/TalkingPerson.h"
#include "player/TriggerZone.h"
#include "player/TypeDialouge.h"
#include "player/WardrobeCheck.h"
#include "player/vPickupItem.h"

// The text name is a separate literal, so renaming a C++ class leaves the registered name as it
// was; spellings such as MesssageItem and TypeDialouge are part of that name.
void RegisterPlayerTypes(Registry& registry) {
    registry.Record<IKPoints>("IKPoints");
    registry.Record<Dialogue>("Dialogue");
    registry.Record<MesssageItem>("MesssageItem");
    registry.Component<PlayerController>("PlayerController");
    registry.Component<FootstepSounds>("FootstepSounds");
    registry.Component<Controls>("Controls");
    registry.Component<vPickupItem>("vPickupItem");
    registry.Component<PickupHold>("PickupHold");
    registry.Component<CurveMovement>("CurveMovement");
    registry.Component<CollisionDetection>("CollisionDetection");
    registry.Component<TypeDialouge>("TypeDialouge");
    registry.Component<DialoguesPanel>("DialoguesPanel");
    registry.Component<TalkingPerson>("TalkingPerson");
    registry.Component<ShapeTint>("ShapeTint");
    registry.Component<DressTint>("DressTint");
    registry.Component<StageEventTrigger>("StageEventTrigger");
    registry.Component<MessageBehaviour>("MessageBehaviour");
    registry.Component<SpawnObject>("SpawnObject");
    registry.Component<SpawnObjectForTimeline>("SpawnObjectForTimeline");
    registry.Component<FollowAI>("FollowAI");
    registry.Component<TriggerZone>("TriggerZone");
    registry.Component<OnClickEvents>("OnClickEvents");
    registry.Component<FillToPercentage>("FillToPercentage");
    registry.Component<ImageFader>("ImageFader");
    registry.Component<StageAnimationEventTrigger>("StageAnimationEventTrigger");
    // Shop is the element type of the inventory's shop list, and Properties that of the pose list
    // in PropProperties. Neither has a node of its own, hence records.
    registry.Record<Shop>("Shop");
    registry.Record<Properties>("Properties");
    registry.Asset<ShopsInventory>("ShopsInventory");
    registry.Component<PropProperties>("PropProperties");
    registry.Component<PlayerCustomization>("PlayerCustomization");
    registry.Component<CharacterSelection>("CharacterSelection");
    registry.Component<AttackCollections>("AttackCollections");
}

// Both checks run whatever the first one returns, since + evaluates both operands. C++ does not
// fix which of them goes first, so neither may rely on the other having run.
int CheckPlayerContent(Engine& engine) { return CheckWardrobeContent(engine) + ControllerSwapCheck(engine).Run(); }
