/*
 * Reads SVG files through librsvg and draws them with cairo. Both public methods open the file
 * afresh, check that it has a usable size and release the handle before returning. NaturalSize
 * hands that size back, while Rasterise draws into a cairo surface and converts its pixels to
 * straight RGBA.
 */
#include "app/desktop/SvgArt.h"

#include <algorithm>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "platform/base/Log.h"

namespace {
// The caller owns the returned handle and must unref it; on null, the error holds the reason.
RsvgHandle* Open(const std::string& path, std::string& error) {
    GError* failure = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &failure);
    if (!handle) {
        error = failure && failure->message ? failure->message : "unreadable";
        if (failure) g_error_free(failure);
    }
    return handle;
}

// Prefers the size the file states in pixels and otherwise takes the viewBox: a file with only a
// viewBox of 0 0 200 100 counts as 200 by 100. Zero or negative sizes count as none.
bool Size(RsvgHandle* handle, double& width, double& height) {
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0) return true;
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength w{}, h{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &box);
    if (!hasViewBox || box.width <= 0 || box.height <= 0) return false;
    width = box.width;
    height = box.height;
    return true;
}
}  // namespace

bool SvgArt::NaturalSize(const std::string& path, float& width, float& height, std::string& error) {
    RsvgHandle* handle = Open(path, error);
    if (!handle) return false;
    double w = 0, h = 0;
    bool known = Size(handle, w, h);
    if (!known) error = "it has no size or viewBox";
    g_object_unref(handle);
    width = static_cast<float>(w);
    height = static_cast<float>(h);
    return known;
}

bool SvgArt::Rasterise(const std::string& path, int width, int height, std::vector<uint8_t>& rgba) {
    // The cap keeps the output to at most 4096 x 4096 x 4 bytes, 64 MiB, and the products below
    // well within range.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) {
        Debug::LogError("desktop: cannot draw the art " + path + " at " + std::to_string(width) + "x" +
                        std::to_string(height));
        return false;
    }
    std::string error;
    RsvgHandle* handle = Open(path, error);
    double naturalWidth = 0, naturalHeight = 0;
    // The natural size is only a check here; the drawing is scaled by the viewport. An error set
    // by this line or by Open skips the drawing.
    if (handle && !Size(handle, naturalWidth, naturalHeight)) error = "it has no size or viewBox";
    bool drawn = false;
    if (error.empty()) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface);
        RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        GError* failure = nullptr;
        drawn = rsvg_handle_render_document(handle, cr, &viewport, &failure);
        if (!drawn) {
            error = failure && failure->message ? failure->message : "it does not draw";
            if (failure) g_error_free(failure);
        }
        cairo_destroy(cr);
        // Cairo must finish pending drawing before its pixels are read directly.
        cairo_surface_flush(surface);
        if (drawn) {
            const unsigned char* data = cairo_image_surface_get_data(surface);
            // Rows are stepped by cairo's stride, which may be larger than width times 4.
            int stride = cairo_image_surface_get_stride(surface);
            // The caller's buffer is changed only once the drawing has succeeded.
            rgba.assign(static_cast<size_t>(width) * height * 4, 0);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // Cairo keeps premultiplied BGRA in native-endian words.
                    const auto* px = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride) + x;
                    uint32_t v = *px;
                    uint32_t a = v >> 24;
                    uint8_t* out = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                    for (int c = 0; c < 3; ++c) {
                        // The shifts 16, 8 and 0 pick red, green and blue in turn.
                        uint32_t channel = (v >> (16 - 8 * c)) & 0xFF;
                        // Undoes the premultiplication with rounding: a channel of 64 at alpha 128
                        // gives (16320 + 64) / 128 = 128. Alpha 0 would divide by zero, so it
                        // gives black.
                        out[c] = static_cast<uint8_t>(a ? std::min<uint32_t>(255, (channel * 255 + a / 2) / a) : 0);
                    }
                    out[3] = static_cast<uint8_t>(a);
                }
            }
        }
        cairo_surface_destroy(surface);
    }
    if (handle) g_object_unref(handle);
    if (!drawn) Debug::LogError("desktop: cannot read the art " + path + ": " + error + "; drawn flat");
    return drawn;
}
