/*
 * Loads pictures on demand and keeps them as GL textures in two maps, one keyed by sprite id and
 * one by file path. Sprite and File look in their map first, then fetch the pixels and pass them
 * to Upload, which flips, uploads and sets the sampling. The result is stored even when it is 0,
 * so the loader and folder should be set before the first lookup.
 */
#include "app/desktop/TextureCache.h"

#include <algorithm>
#include <cstring>

#include "app/desktop/ImageFile.h"
#include "platform/base/Log.h"

namespace {
constexpr float MostAnisotropy = 8.0f;

// Gives the anisotropy to use, capped at 8, or 0 when it should stay off.
float DriverAnisotropy() {
    // Mesa's software rasterisers take a full trilinear lookup for every anisotropic tap: a frame of
    // a tiled room took twice as long, for floors a little crisper far off.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"))) return 0.0f;
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    // The core profile lists extensions only one by one, not as a single string.
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && (std::strcmp(name, "GL_EXT_texture_filter_anisotropic") == 0 ||
                     std::strcmp(name, "GL_ARB_texture_filter_anisotropic") == 0)) {
            GLfloat most = 0.0f;
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
            return std::min(most, MostAnisotropy);
        }
    }
    return 0.0f;
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto* textures : {&_sprites, &_files}) {
        for (auto& [key, texture] : *textures) {
            if (texture) glDeleteTextures(1, &texture);
        }
    }
}

GLuint TextureCache::Sprite(const std::string& id) {
    if (id.empty()) return 0;
    auto found = _sprites.find(id);
    if (found != _sprites.end()) return found->second;
    Image image;
    // Without a loader the id is also remembered as 0, and a loader set later is not asked for it.
    GLuint texture = _spriteLoader && _spriteLoader(id, image) ? Upload(image) : 0;
    _sprites[id] = texture;
    return texture;
}

GLuint TextureCache::File(const std::string& path) {
    if (path.empty()) return 0;
    auto found = _files.find(path);
    if (found != _files.end()) return found->second;
    ImageFile file;
    GLuint texture = 0;
    if (file.Read((_folder / path).string())) {
        texture = Upload(Image{file.width, file.height, std::move(file.rgba)});
    } else {
        // Logged once for each path, since the stored 0 answers later calls.
        Debug::LogError("renderer: texture " + path + " cannot be read");
    }
    _files[path] = texture;
    return texture;
}

GLuint TextureCache::Upload(const Image& image) {
    // GL reads exactly width x height x 4 bytes from the pointer, so a buffer of another size is
    // refused before it gets there.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return 0;
    // Asked here, not at construction, because the query needs a current GL context; the negative
    // start value means not asked yet.
    if (_anisotropy < 0.0f) _anisotropy = DriverAnisotropy();
    // GL's first row is v = 0, the bottom of a face.
    const size_t row = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> flipped(image.rgba.size());
    for (int y = 0; y < image.height; ++y) {
        // In a picture three rows high, row 2 is copied to row 0, row 1 stays and row 0 goes to
        // row 2.
        std::copy_n(image.rgba.data() + (image.height - 1 - y) * row, row, flipped.data() + y * row);
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // The minifying filter reads the smaller levels; without them the texture would be incomplete
    // and not sample properly.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A value of 1 is plain trilinear filtering, and without the extension the value is 0, so the
    // parameter is not sent to a driver that does not know it.
    if (_anisotropy > 1.0f) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, _anisotropy);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}
