/*
 * Enters the kit's component types in a Registry, each under a string name. That pairing is what
 * lets other code find a type from text, or find its entry from a live object.
 */
#include "platform/kit/KitTypes.h"

#include "platform/kit/Camera.h"
#include "platform/kit/CameraImage.h"
#include "platform/kit/DelayedRemoval.h"
#include "platform/kit/ThirdPersonCamera.h"
#include "platform/kit/ThirdPersonController.h"
#include "platform/kit/TweenMove.h"
#include "platform/kit/VirtualCamera.h"
#include "platform/kit/Joystick.h"
#include "platform/kit/MeleeFight.h"
#include "platform/kit/PrizeWheel.h"
#include "platform/kit/PrizeWheelRewardCollector.h"
#include "platform/kit/PrizeWheelSlot.h"
#include "platform/kit/RadarArrows.h"
#include "platform/kit/TouchPad.h"
#include "platform/reflect/Registry.h"

// Treat the strings as part of the content format. DelayedRemoval, for one, looks up its
// componentName in the registry: "Joystick" finds the type entered here, and if that string
// changed, the lookup would fail and it would only log a warning.
void RegisterKitTypes(Registry& registry) {
    registry.Component<TweenMove>("TweenMove");
    registry.Component<ThirdPersonController>("ThirdPersonController");
    registry.Component<ThirdPersonCamera>("ThirdPersonCamera");
    registry.Component<VirtualCamera>("VirtualCamera");
    registry.Component<Camera>("Camera");
    registry.Component<CameraImage>("CameraImage");
    registry.Component<DelayedRemoval>("DelayedRemoval");
    registry.Component<MeleeFight>("MeleeFight");
    // On-screen controls
    registry.Component<Joystick>("Joystick");
    registry.Component<TouchPad>("TouchPad");
    registry.Component<RadarArrows>("RadarArrows");
    // Prize wheel
    registry.Component<PrizeWheelRewardCollector>("PrizeWheelRewardCollector");
    registry.Component<PrizeWheelSlot>("PrizeWheelSlot");
    registry.Component<PrizeWheel>("PrizeWheel");
}
