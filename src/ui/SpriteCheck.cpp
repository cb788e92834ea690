/*
 * Goes through the loaded sprites and logs an error for each that has no source to draw from,
 * returning their count. The asset files are searched only for a failing sprite, to name the file
 * in its message.
 */
#include "ui/SpriteCheck.h"

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/render/Sprite.h"

namespace {
// The asset file under assets/ that authors the id; empty when none is found.
std::string FileOf(ContentLibrary& content, const std::string& id) {
    // Each call scans the JSON files from the start and returns the first one listing the id.
    // Files that cannot be read or lack an "assets" array are skipped.
    for (const std::filesystem::path& file : content.JsonFilesIn("assets")) {
        const nlohmann::json* root = content.ReadFile(file.generic_string());
        if (!root || !root->is_object() || !root->contains("assets") || !(*root)["assets"].is_array()) continue;
        for (const nlohmann::json& asset : (*root)["assets"]) {
            if (asset.is_object() && asset.value("id", "") == id) return file.generic_string();
        }
    }
    return "";
}
}  // namespace

int CheckSprites(Engine& engine) {
    int problems = 0;
    ContentLibrary& content = engine.Content();
    for (const Sprite* sprite : content.AssetsOfType<Sprite>()) {
        // A sprite that already holds a texture passes too, even without a file or text.
        if (!sprite->file.empty() || !sprite->text.empty() || sprite->texture) continue;
        // A wardrobe texture is painted from its pattern (checked with the wardrobe).
        if (auto* texture = dynamic_cast<const Texture*>(sprite); texture && !texture->pattern.empty()) continue;
        std::string file = FileOf(content, sprite->Id());
        // When no file is found the message simply starts without the prefix.
        engine.GetLog().Error((file.empty() ? std::string() : file + ": ") + "Sprite '" + sprite->Id() +
                              "': neither a file nor a text; it draws nothing");
        ++problems;
    }
    return problems;
}
