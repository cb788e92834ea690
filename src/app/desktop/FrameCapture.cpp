/*
 * Owns a framebuffer with a colour and a depth-stencil renderbuffer, and turns what was drawn
 * there into packed RGBA bytes. Create comes first; drawing then goes between Bind and Unbind,
 * ReadPixels copies the result back, and WritePng stores such bytes without touching GL. Create
 * and ReadPixels both leave the default framebuffer bound, so a caller that wants to go on drawing
 * off-screen has to call Bind again.
 */
#include "app/desktop/FrameCapture.h"

#include <cstring>

#include <stb/stb_image_write.h>

FrameCapture::~FrameCapture() {
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_color) glDeleteRenderbuffers(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
}

bool FrameCapture::Create(int width, int height) {
    _width = width;
    _height = height;
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenRenderbuffers(1, &_color);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    Unbind();
    return complete;
}

void FrameCapture::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer); }

void FrameCapture::Unbind() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

std::vector<uint8_t> FrameCapture::ReadPixels() const {
    std::vector<uint8_t> pixels(static_cast<size_t>(_width) * _height * 4);
    Bind();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Unbind();
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // blending leaves partial alpha behind
    // GL rows start at the bottom.
    size_t row = static_cast<size_t>(_width) * 4;
    std::vector<uint8_t> line(row);
    // Swaps rows from the outside in. With 5 rows, rows 0 and 1 change places with 4 and 3, and
    // the middle row stays.
    for (int y = 0; y < _height / 2; ++y) {
        uint8_t* a = pixels.data() + y * row;
        uint8_t* b = pixels.data() + (_height - 1 - y) * row;
        std::memcpy(line.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, line.data(), row);
    }
    return pixels;
}

// The last argument is the stride, so rgba must hold height rows of width * 4 bytes with no
// padding, the top row first.
bool FrameCapture::WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}
