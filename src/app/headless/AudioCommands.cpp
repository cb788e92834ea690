#include "app/headless/AudioCommands.h"

#include "app/headless/HeadlessRunner.h"
#include "core/BGSound.h"
#include "core/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"

namespace {

using ordered_json = nlohmann::ordered_json;

ordered_json ClipId(const AudioSource* source) {
    if (!source || !source->Clip()) return nullptr;
    return source->Clip()->Id();
}

ordered_json Audio(Engine& engine) {
    SoundController* sound = SoundController::Instance;
    AudioSource* music = sound ? sound->bgAudioSource.Get() : nullptr;
    AudioSource* effects = sound ? sound->soundAudioSource.Get() : nullptr;
    ordered_json location = nullptr;
    engine.Scenes().ForEachNode([&](SceneNode& node) {
        if (!location.is_null() || !node.ActiveInHierarchy()) return;
        auto* own = node.GetComponent<BGSound>();
        AudioSource* source = own && own->IsActiveAndEnabled() ? node.GetComponent<AudioSource>() : nullptr;
        if (source && source->IsPlaying()) location = ClipId(source);
    });
    return {{"music", ClipId(music)},
            {"musicPlaying", music && music->IsPlaying()},
            {"effect", ClipId(effects)},
            {"location", location}};
}

}  // namespace

void AddAudioCommands(HeadlessRunner& runner) { runner.AddDumpField("audio", Audio); }
