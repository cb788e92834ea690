#pragma once
// "minigame" dump records of the task mini-games.
#include "app/headless/MinigameCommands.h"

// {"type": "photo", "zoom", "fieldOfView", "captureReady"} while a photo task runs.
MinigameReader PhotoCapturingReader();
// {"type": "spy", "distance", "alert"} while a spy's detector runs.
MinigameReader SpyDetectorReader();
