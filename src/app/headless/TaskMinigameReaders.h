#pragma once
// "minigame" dump records of the task mini-games.
#include "app/headless/MinigameCommands.h"

// {"type": "PhotoCapturing", "done" (the photo is taken), "result" ("captured" or null), "zoom",
// "fieldOfView", "captureReady"} while a photo task runs.
MinigameReader PhotoCapturingReader();
// {"type": "SpyDetector", "done" (the spy caught the player), "result" ("caught" or null), "distance",
// "alert"} while a spy's detector runs.
MinigameReader SpyDetectorReader();
