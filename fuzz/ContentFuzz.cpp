// One file's bytes read as every kind of content file: a scene, a template, a level resource, a data
// asset file and a settings file, then checked and built the way the game and --check-content do.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/content/ContentLibrary.h"
#include "platform/scene/SceneNode.h"
#include "support/FuzzEngine.h"
#include "support/FuzzScratch.h"

namespace {
const char* const Roles[] = {"scenes/Fuzz.json", "templates/Fuzz.json", "resources/Fuzz.json", "assets/Fuzz.json",
                             "settings/fuzz.json"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<Engine> engine = FuzzEngine::Make(FuzzScratch::Folder() / "content");
    for (const char* role : Roles) FuzzScratch::Write(std::filesystem::path("content") / role, data, size);

    ContentLibrary library(*engine, FuzzScratch::Folder() / "content");
    library.LoadAll();
    library.CheckAll();
    // Built under an inactive parent: loaded as the game loads them, without starting their components.
    auto parent = std::make_unique<SceneNode>("FuzzParent");
    parent->SetActive(false);
    library.BuildScene("Fuzz", parent.get());
    library.Instantiate("Fuzz", parent.get());
    library.InstantiateResource("Fuzz", parent.get());
    return 0;
}
