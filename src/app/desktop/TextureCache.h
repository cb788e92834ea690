#pragma once
// The world's textures on the GPU, each uploaded once on first use and kept until destruction: a
// sprite's picture (through the loader the front-end gives) or an image file under the content
// folder. Each is mipmapped and sampled trilinearly (anisotropically where a hardware driver offers
// it, so a tiled floor stays crisp toward the horizon) and repeats past its edges. A picture that
// cannot be had is remembered as 0 (plain colour) and not asked for again. Needs a current GL context.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/desktop/GlHeaders.h"

class TextureCache {
public:
    struct Image {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;  // rows from the top
    };
    // Fills the image for a sprite id; false when there is none.
    using SpriteLoader = std::function<bool(const std::string& id, Image& image)>;

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void SetSpriteLoader(SpriteLoader loader) { _spriteLoader = std::move(loader); }
    void SetFolder(std::filesystem::path folder) { _folder = std::move(folder); }
    // 0 when there is no picture.
    GLuint Sprite(const std::string& id);
    // `path` relative to the folder; 0 when the file is missing or not an image.
    GLuint File(const std::string& path);

private:
    GLuint Upload(const Image& image);

    SpriteLoader _spriteLoader;
    std::filesystem::path _folder;
    std::map<std::string, GLuint> _sprites, _files;
    float _anisotropy = -1.0f;  // the driver's limit, asked once; 0 without the extension
};
