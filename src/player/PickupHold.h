#pragma once
// Runs a picked item's settling into the hand. The pick-up component switches itself off when
// picked, which would stop its own routines; this host lives on until the item's node goes.
#include "platform/scene/Component.h"

class PickupHold : public Component {};
