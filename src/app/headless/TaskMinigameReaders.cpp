/*
 * Reports the photo task and the spy's detector as JSON records for the dump. Both readers find
 * their component through Running on every call and return null when it gives none. Values that
 * cannot be read become null, so the keys stay the same.
 */
#include "app/headless/TaskMinigameReaders.h"

#include <cmath>

#include "app/headless/DumpValues.h"
#include "minigames/PhotoCapturing.h"
#include "minigames/SpyDetector.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/SceneManager.h"

namespace {
// Goes from the registered type name to an active component, then checks its C++ type. An unknown
// name, no active component or a failed cast all end in null, so callers need one test.
template <class T> T* Running(Engine& engine, const char* type) {
    const TypeInfo* info = engine.GetRegistry().Find(type);
    return info ? dynamic_cast<T*>(engine.Scenes().FindActiveComponent(info)) : nullptr;
}
}  // namespace

MinigameReader PhotoCapturingReader() {
    return [](Engine& engine) -> nlohmann::ordered_json {
        PhotoCapturing* photo = Running<PhotoCapturing>(engine, "PhotoCapturing");
        if (!photo) return nullptr;
        nlohmann::ordered_json record;
        const bool done = DumpValues::Shown(photo->photoPanel.Get());
        record["type"] = "PhotoCapturing";
        record["done"] = done;
        record["result"] = done ? nlohmann::ordered_json("captured") : nlohmann::ordered_json(nullptr);
        // The slider and the camera are separate references, so either may be null without losing
        // the rest of the record.
        record["zoom"] = photo->zoomSlider ? nlohmann::ordered_json(DumpValues::Rounded(photo->zoomSlider->Value())) : nullptr;
        record["fieldOfView"] = photo->photoCamera ? nlohmann::ordered_json(DumpValues::Rounded(photo->photoCamera->fieldOfView)) : nullptr;
        record["captureReady"] = photo->CaptureReady();
        return record;
    };
}

MinigameReader SpyDetectorReader() {
    return [](Engine& engine) -> nlohmann::ordered_json {
        SpyDetector* spy = Running<SpyDetector>(engine, "SpyDetector");
        if (!spy) return nullptr;
        nlohmann::ordered_json record;
        record["type"] = "SpyDetector";
        record["done"] = spy->Caught();
        record["result"] = spy->Caught() ? nlohmann::ordered_json("caught") : nlohmann::ordered_json(nullptr);
        // A negative distance is reported as null: -1 gives null, while 0 stays 0.
        record["distance"] = spy->Distance() < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(DumpValues::Rounded(spy->Distance()));
        record["alert"] = spy->AlertShown();
        return record;
    };
}
