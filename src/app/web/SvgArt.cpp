// The browser's SvgArt: the page decodes every SVG of the content pack into an image before the
// game starts (shell/bridge.js), and a 2D canvas draws one at the size asked for.
#include "app/desktop/SvgArt.h"

#include <emscripten.h>

#include "platform/base/Log.h"

// clang-format off
EM_JS(int, recess_art_size, (const char* path, float* out), {
    const art = Module.recessArt[UTF8ToString(path)];
    if (!art || !(art.width > 0) || !(art.height > 0)) return 0;
    HEAPF32[out >> 2] = art.width;
    HEAPF32[(out >> 2) + 1] = art.height;
    return 1;
});

// Keeps one canvas on Module and reuses it for later drawings. The image is stretched to width by
// height, so keeping its proportions is up to the caller. The pixels come back as four bytes each,
// so `rgba` must have room for width * height * 4.
EM_JS(int, recess_art_draw, (const char* path, int width, int height, unsigned char* rgba), {
    const art = Module.recessArt[UTF8ToString(path)];
    if (!art) return 0;
    const canvas = Module.recessArtCanvas || (Module.recessArtCanvas = document.createElement("canvas"));
    canvas.width = width;
    canvas.height = height;
    const ctx = canvas.getContext("2d", {willReadFrequently: true});
    ctx.clearRect(0, 0, width, height);
    ctx.drawImage(art.image, 0, 0, width, height);
    HEAPU8.set(ctx.getImageData(0, 0, width, height).data, rgba);
    return 1;
});
// clang-format on

bool SvgArt::NaturalSize(const std::string& path, float& width, float& height, std::string& error) {
    float size[2] = {};
    if (!recess_art_size(path.c_str(), size)) {
        error = "the page could not decode it, or it has no size or viewBox";
        return false;
    }
    // The outputs are written only on success; after a failure the caller's width and height are
    // unchanged.
    width = size[0];
    height = size[1];
    return true;
}

bool SvgArt::Rasterise(const std::string& path, int width, int height, std::vector<uint8_t>& rgba) {
    // The limit also bounds the buffer: 4096 x 4096 at four bytes a pixel is 64 MiB.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) {
        Debug::LogError("web: cannot draw the art " + path + " at " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    // The buffer gets its full size before the page writes through its pointer. It starts as
    // transparent black and stays so if the drawing fails.
    rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    if (recess_art_draw(path.c_str(), width, height, rgba.data())) return true;
    Debug::LogError("web: cannot read the art " + path + ": the page could not decode it; drawn flat");
    return false;
}
