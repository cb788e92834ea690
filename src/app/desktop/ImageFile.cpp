/*
 * Loads pictures as RGBA bytes with their size, from a file path or from a sprite id in the
 * engine's content. A sprite id is first looked up as a texture held in memory, then as a sprite
 * whose file is read.
 */
#include "app/desktop/ImageFile.h"

#include <cmath>
#include <filesystem>

#include <stb/stb_image.h>

#include "app/desktop/SvgArt.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"
#include "platform/render/Sprite.h"

bool ImageFile::Read(const std::string& path) {
    if (path.ends_with(".svg")) {
        // Our own art: rasterised at the size it is drawn to.
        float naturalWidth = 0, naturalHeight = 0;
        std::string error;
        if (!SvgArt::NaturalSize(path, naturalWidth, naturalHeight, error)) return false;
        // Rounded up so no part is cut off: a width of 100.2 gives 101 pixels.
        width = static_cast<int>(std::ceil(naturalWidth));
        height = static_cast<int>(std::ceil(naturalHeight));
        return width > 0 && height > 0 && SvgArt::Rasterise(path, width, height, rgba);
    }
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds, which the copy below relies on for its length.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) return false;
    rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return true;
}

bool ImageFile::ReadSprite(Engine& engine, const std::string& spriteId) {
    if (auto* pattern = engine.Content().Asset<Texture>(spriteId)) {
        // These textures are square, so one side serves for both.
        width = height = pattern->Side();
        rgba = pattern->Pixels();
        return true;
    }
    std::string path = SpritePath(engine, spriteId);
    return !path.empty() && Read(path);
}

std::string ImageFile::SpritePath(Engine& engine, const std::string& spriteId) {
    Sprite* sprite = engine.Content().Asset<Sprite>(spriteId);
    if (!sprite || sprite->file.empty()) return "";
    std::filesystem::path file = engine.Content().Root() / sprite->file;
    std::error_code error;
    // With the error code a failed check gives an empty path and does not throw.
    return std::filesystem::is_regular_file(file, error) ? file.string() : "";
}
