#pragma once
// An off-screen framebuffer of a fixed size to render a screenshot into, independent of the
// window (which may be hidden or smaller), and the PNG writer for its pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "app/desktop/GlHeaders.h"

class FrameCapture {
public:
    FrameCapture() = default;
    ~FrameCapture();
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    // Needs a current GL context. False when the framebuffer cannot be made.
    bool Create(int width, int height);
    void Bind() const;
    static void Unbind();
    // RGBA rows from the top, as images are stored.
    std::vector<uint8_t> ReadPixels() const;
    int Width() const { return _width; }
    int Height() const { return _height; }

    static bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

private:
    GLuint _framebuffer = 0, _color = 0, _depth = 0;
    int _width = 0, _height = 0;
};
