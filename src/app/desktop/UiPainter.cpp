/*
 * Collects tinted, textured triangles in reference pixels on the CPU and draws them in End with
 * one shader. Init has to succeed first; then a frame is Begin, the painting calls, End. Discs,
 * frames, nine-slice pieces and text pass through Quad, while Triangles and Replay append vertices
 * themselves. _vertices and _runs grow together: a run is a stretch of vertices sharing texture
 * and clip, and runs are drawn in the order painted, so later calls cover earlier ones. Textures
 * made from files, art, patterns and run-time pixels are cached here and deleted with the painter.
 */
#include "app/desktop/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>

#include "app/desktop/GlProgram.h"
#include "app/desktop/ImageFile.h"
#include "app/desktop/SvgArt.h"
#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace {
// Maps reference pixels to clip space: x = 0 gives -1, 960 gives 0 and 1920 gives 1. The window
// size plays no part, so the viewport set in End does the stretching. The 1920 x 1080 here has to
// agree with RectTransform::ReferenceResolution, which End uses for the clips.
const char* const UiVertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / vec2(1920.0, 1080.0) * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const UiFragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Equal when both are unset or both hold the same rectangle; the first test makes reading *b sound
// once a is known to be set.
bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}
}  // namespace

// GL ignores the name 0 when deleting textures, so ids that were never made and the zeros
// remembered in _files need no test. The context must still be current here.
UiPainter::~UiPainter() {
    GLuint textures[] = {_white, _disc, _fontTexture};
    glDeleteTextures(3, textures);
    for (auto& [file, texture] : _files) glDeleteTextures(1, &texture);
    for (auto& [key, entry] : _pixels) glDeleteTextures(1, &entry.second);
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vao);
    if (_program) glDeleteProgram(_program);
}

// Uploads tightly packed RGBA rows, the first row at v = 0. There is one mip level, so the
// minifying filter must be a plain one: a mipmap filter would leave the texture incomplete.
// Clamping keeps linear filtering from bleeding in the opposite edge. Texture binding 0 is left
// bound.
GLuint UiPainter::MakeTexture(int width, int height, const unsigned char* rgba, bool smooth) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

bool UiPainter::Init(const std::string& fontFile) {
    std::string error;
    _program = BuildGlProgram(UiVertexSource, UiFragmentSource, error);
    if (!_program) {
        Debug::LogError("desktop: the widget shader does not build: " + error);
        return false;
    }
    _uTexture = glGetUniformLocation(_program, "uTexture");
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    // The vertex array records this layout together with the buffer bound at the time of the call,
    // so _buffer must be bound first. End can then refill the same buffer without setting the
    // attributes again.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), GlBufferOffset(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), GlBufferOffset(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), GlBufferOffset(offsetof(Vertex, r)));
    glBindVertexArray(0);

    const unsigned char white[4] = {255, 255, 255, 255};
    _white = MakeTexture(1, 1, white, false);
    constexpr int DiscSize = 64;
    // Starts as opaque white and only the alpha is rewritten below, so filtering at the rim blends
    // white with white and leaves no dark fringe.
    std::vector<unsigned char> disc(DiscSize * DiscSize * 4, 255);
    for (int y = 0; y < DiscSize; ++y) {
        for (int x = 0; x < DiscSize; ++x) {
            float dx = x + 0.5f - DiscSize / 2.0f, dy = y + 0.5f - DiscSize / 2.0f;
            // Distance from the pixel's centre to the rim, positive inside. Clamping it to 0..1
            // gives a soft edge one texel wide: a pixel whose centre is 31.75 from the middle gets
            // 0.25, an alpha of 63.
            float edge = DiscSize / 2.0f - std::sqrt(dx * dx + dy * dy);
            disc[(y * DiscSize + x) * 4 + 3] = static_cast<unsigned char>(std::clamp(edge, 0.0f, 1.0f) * 255);
        }
    }
    _disc = MakeTexture(DiscSize, DiscSize, disc.data(), true);
    if (_font.Load(fontFile)) {
        _fontTexture = MakeTexture(UiFont::AtlasSize, UiFont::AtlasSize, _font.AtlasRgba().data(), true);
        // Remembers which atlas was uploaded; End compares this with the font's version to see
        // whether new glyphs have to be sent.
        _fontVersion = _font.AtlasVersion();
    }
    return glGetError() == GL_NO_ERROR;
}

// Starts an empty frame and undoes the clip and opacity of the last one. A minimised window may
// report a size of 0, so both sides are kept at 1 or more.
void UiPainter::Begin(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _vertices.clear();
    _runs.clear();
    _clip.reset();
    _opacity = 1.0f;
}

void UiPainter::SetClip(const std::optional<Rect>& clip) { _clip = clip; }

// Appends two triangles with the current opacity already multiplied into their alpha, so a later
// SetOpacity does not touch them. Invisible colours and areas without a positive size add nothing.
void UiPainter::Quad(const Rect& area, const Color& given, GLuint texture, const Rect& uv) {
    const Color color(given.r, given.g, given.b, given.a * _opacity);
    if (color.a <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return;
    // Skips quads wholly outside the clip, including those that merely touch its edge. One that is
    // partly inside is kept whole and cut by the scissor in End.
    if (_clip && (area.x >= _clip->XMax() || area.XMax() <= _clip->x || area.y >= _clip->YMax() ||
                  area.YMax() <= _clip->y))
        return;
    if (texture == 0) texture = _white;
    // Joins the last run only. Looking further back for a matching texture would save draws but
    // change what covers what.
    if (_runs.empty() || _runs.back().texture != texture || !SameClip(_runs.back().clip, _clip)) {
        _runs.push_back({texture, _clip, static_cast<GLsizei>(_vertices.size()), 0});
    }
    // With the default uv, Rect(0, 1, 1, -1), v0 is 1 and v1 is 0: the quad's bottom edge takes
    // the image's last row and its top edge the first, which keeps pictures upright.
    float u0 = uv.x, v0 = uv.y, u1 = uv.XMax(), v1 = uv.YMax();
    auto corner = [&](float x, float y, float u, float v) {
        _vertices.push_back({x, y, u, v, color.r, color.g, color.b, color.a});
    };
    corner(area.x, area.y, u0, v0);
    corner(area.XMax(), area.y, u1, v0);
    corner(area.XMax(), area.YMax(), u1, v1);
    corner(area.x, area.y, u0, v0);
    corner(area.XMax(), area.YMax(), u1, v1);
    corner(area.x, area.YMax(), u0, v1);
    _runs.back().count += 6;
}

// The side bars stop short of the top and bottom bars, so a see-through colour is not blended
// twice in the corners. When twice the thickness reaches the height, their height is no longer
// positive and Quad drops them.
void UiPainter::Frame(const Rect& area, float thickness, const Color& color) {
    Quad(Rect(area.x, area.y, area.width, thickness), color);
    Quad(Rect(area.x, area.YMax() - thickness, area.width, thickness), color);
    Quad(Rect(area.x, area.y + thickness, thickness, area.height - 2 * thickness), color);
    Quad(Rect(area.XMax() - thickness, area.y + thickness, thickness, area.height - 2 * thickness), color);
}

// Works as Quad does for opacity, plain texture and runs, but takes ready-made corners and leaves
// all clipping to the scissor.
void UiPainter::Triangles(const std::vector<FillGeometry::Corner>& corners, const Color& given, GLuint texture) {
    const Color color(given.r, given.g, given.b, given.a * _opacity);
    if (color.a <= 0.0f || corners.size() < 3) return;
    if (texture == 0) texture = _white;
    if (_runs.empty() || _runs.back().texture != texture || !SameClip(_runs.back().clip, _clip)) {
        _runs.push_back({texture, _clip, static_cast<GLsizei>(_vertices.size()), 0});
    }
    // Whole triangles only: 7 corners give 6. A leftover corner would shift the grouping of each
    // triangle after it in the run.
    size_t count = corners.size() / 3 * 3;
    for (size_t i = 0; i < count; ++i) {
        const FillGeometry::Corner& c = corners[i];
        _vertices.push_back({c.position.x, c.position.y, c.uv.x, c.uv.y, color.r, color.g, color.b, color.a});
    }
    _runs.back().count += static_cast<GLsizei>(count);
}

// Copies what was added from mark on, and has to be called before End, which clears the vertices.
// Run starts are rewritten to index into the copy's own vertices.
void UiPainter::AppendSince(size_t mark, Painted& into) const {
    for (const Run& run : _runs) {
        // The mark can fall inside a run, because Quad extends the last run when texture and clip
        // match. For a run of 18 vertices from 0 and a mark of 12, the last 6 are copied.
        size_t first = std::max(static_cast<size_t>(run.first), mark);
        size_t end = static_cast<size_t>(run.first) + static_cast<size_t>(run.count);
        if (first >= end) continue;
        into.runs.push_back({run.texture, run.clip, static_cast<GLsizei>(into.vertices.size()),
                             static_cast<GLsizei>(end - first)});
        into.vertices.insert(into.vertices.end(), _vertices.begin() + static_cast<std::ptrdiff_t>(first),
                             _vertices.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

// Paints the copy on top of what is queued so far, with the clips it was recorded with; the
// current clip and opacity are not applied. Opacity multiplies the recorded alpha, and painted
// itself stays unchanged, so it can be replayed at another opacity in the next frame.
void UiPainter::Replay(const Painted& painted, float opacity) {
    if (opacity <= 0.0f) return;
    for (const Run& run : painted.runs) {
        _runs.push_back({run.texture, run.clip, static_cast<GLsizei>(_vertices.size()), run.count});
        for (GLsizei i = 0; i < run.count; ++i) {
            Vertex vertex = painted.vertices[static_cast<size_t>(run.first + i)];
            vertex.a *= opacity;
            _vertices.push_back(vertex);
        }
    }
}

void UiPainter::Pieces(const std::vector<NineSlice::Piece>& pieces, const Color& color, GLuint texture) {
    for (const NineSlice::Piece& piece : pieces) Quad(piece.area, color, texture, piece.uv);
}

void UiPainter::Text(const std::string& text, const Rect& area, float size, const Color& color,
                     HorizontalAlign horizontal, VerticalAlign vertical) {
    TextLayout::Options options;
    options.horizontal = horizontal;
    options.vertical = vertical;
    options.wrap = false;
    Text(text, area, size, color, options);
}

// Arranges the text into lines, then turns each glyph into a quad at its line's left edge and
// baseline. Without a loaded font nothing is drawn.
void UiPainter::Text(const std::string& text, const Rect& area, float size, const Color& color,
                     const TextLayout::Options& options) {
    if (!_font.Loaded() || text.empty() || size <= 0) return;
    TextLayout::Result laid = TextLayout::Arrange(_font, text, area, size, options);
    for (const TextLayout::Line& line : laid.lines) {
        // Uses the size the arrangement settled on, which need not be the one asked for; laying
        // out at size would not match the computed line positions.
        _font.Layout(line.text, laid.size, [&](const UiFont::Glyph& g) {
            // Glyph v runs from the top, so the uv rectangle starts at v1 for the bottom edge and
            // has a negative height to reach v0 at the top.
            Quad(Rect(line.left + g.x0, line.baseline + g.y0, g.x1 - g.x0, g.y1 - g.y0), color, _fontTexture,
                 Rect(g.u0, g.v1, g.u1 - g.u0, g.v0 - g.v1));
        });
    }
}

// Sends the vertices in one upload, draws run by run and empties the batch. Vertex marks taken
// before this call mean nothing afterwards. Blending, the scissor test, depth test and face
// culling are left off.
void UiPainter::End() {
    if (_vertices.empty()) return;
    if (_fontTexture && _fontVersion != _font.AtlasVersion()) {
        // Glyphs first used this frame join the atlas before anything samples it.
        glBindTexture(GL_TEXTURE_2D, _fontTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The whole atlas is sent again, once per frame at most, however many glyphs were new.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, UiFont::AtlasSize, UiFont::AtlasSize, GL_RGBA, GL_UNSIGNED_BYTE,
                        _font.AtlasRgba().data());
        _fontVersion = _font.AtlasVersion();
    }
    glViewport(0, 0, _width, _height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour is blended by source alpha, but the alpha channel uses a factor of one for the
    // source. Painting alpha 0.5 over an opaque target thus keeps it at 0.5 + 1 * 0.5 = 1 rather
    // than lowering it to 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glUniform1i(_uTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    // Scissor boxes are in window pixels and bypass the shader, so the clips need the same stretch
    // by hand, one factor per axis.
    float sx = static_cast<float>(_width) / RectTransform::ReferenceResolution.x;
    float sy = static_cast<float>(_height) / RectTransform::ReferenceResolution.y;
    for (const Run& run : _runs) {
        if (run.clip) {
            glEnable(GL_SCISSOR_TEST);
            // Rounds outwards so that a partly covered pixel is kept: in a 960 pixel wide window a
            // clip from 101 to 301 spans 50.5 to 150.5 and becomes 50 to 151.
            int x0 = static_cast<int>(std::floor(run.clip->x * sx)), y0 = static_cast<int>(std::floor(run.clip->y * sy));
            int x1 = static_cast<int>(std::ceil(run.clip->XMax() * sx)), y1 = static_cast<int>(std::ceil(run.clip->YMax() * sy));
            glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    _vertices.clear();
    _runs.clear();
}

GLuint UiPainter::PatternTexture(const Texture& pattern) {
    // The prefix keeps pattern ids apart from the file paths and the "art:" keys that share this
    // map.
    std::string key = "pattern:" + pattern.Id();
    auto found = _files.find(key);
    if (found != _files.end()) return found->second;
    std::vector<uint8_t> rgba = pattern.Pixels();
    GLuint texture = MakeTexture(pattern.Side(), pattern.Side(), rgba.data(), true);
    _files[key] = texture;
    return texture;
}

float UiPainter::PixelScale() const {
    // A 2560 x 1080 window gives min(1.33, 1) = 1.
    return std::min(static_cast<float>(_width) / RectTransform::ReferenceResolution.x,
                    static_cast<float>(_height) / RectTransform::ReferenceResolution.y);
}

std::optional<Vector2> UiPainter::ArtSize(const std::string& path) {
    auto found = _artSizes.find(path);
    if (found != _artSizes.end()) return found->second;
    float width = 0, height = 0;
    std::string error;
    std::optional<Vector2> size;
    if (SvgArt::NaturalSize(path, width, height, error)) {
        size = Vector2(width, height);
    } else {
        Debug::LogError("desktop: cannot read the art " + path + ": " + error + "; drawn flat");
        // Also stops ArtTexture from trying this path. The empty size is stored below, so the file
        // is not read or logged again.
        _brokenArt[path] = true;
    }
    return _artSizes[path] = size;
}

GLuint UiPainter::ArtTexture(const std::string& path, int width, int height) {
    if (path.empty() || _brokenArt.count(path)) return 0;
    // Sizes rounded up to steps of 8 pixels, so a widget that grows does not fill the cache.
    width = std::clamp((width + 7) / 8 * 8, 8, 2048);
    // Both sides are treated alike: 101 becomes 104, a size of 0 becomes 8, and anything larger
    // than 2048 is held there. The rounded sizes go into the key, so requests for 101 and 104
    // share a texture.
    height = std::clamp((height + 7) / 8 * 8, 8, 2048);
    std::string key = "art:" + path + "@" + std::to_string(width) + "x" + std::to_string(height);
    auto found = _files.find(key);
    if (found != _files.end()) return found->second;
    std::vector<uint8_t> rgba;
    if (!SvgArt::Rasterise(path, width, height, rgba)) {
        // One failure bars the path at every size; callers get 0 from then on, which Quad and
        // Triangles draw as plain colour.
        _brokenArt[path] = true;
        return 0;
    }
    GLuint texture = MakeTexture(width, height, rgba.data(), true);
    _files[key] = texture;
    return texture;
}

GLuint UiPainter::FileTexture(const std::string& path) {
    if (path.empty()) return 0;
    auto found = _files.find(path);
    if (found != _files.end()) return found->second;
    ImageFile image;
    GLuint texture = 0;
    std::error_code missing;
    if (!std::filesystem::is_regular_file(path, missing)) {
        // A sprite without its picture is drawn as a plain area.
    } else if (image.Read(path)) texture = MakeTexture(image.width, image.height, image.rgba.data(), true);
    else Debug::LogWarning("desktop: cannot read the image " + path);
    // A failure is stored as 0 too, so a missing file is not looked for each frame. A picture that
    // appears on disk later is not picked up.
    _files[path] = texture;
    return texture;
}

GLuint UiPainter::PixelTexture(const std::shared_ptr<const PixelImage>& pixels) {
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return 0;
    // Drops the textures of images that have died before looking anything up. The map is keyed by
    // address, and a new image may be given a dead one's address; without the sweep it could be
    // shown with the old picture.
    for (auto it = _pixels.begin(); it != _pixels.end();) {
        if (it->second.first.expired()) {
            glDeleteTextures(1, &it->second.second);
            it = _pixels.erase(it);
        } else {
            ++it;
        }
    }
    auto found = _pixels.find(pixels.get());
    if (found != _pixels.end()) return found->second.second;
    GLuint texture = MakeTexture(pixels->width, pixels->height, pixels->rgba.data(), true);
    // Holds the image weakly, so the cache does not keep it alive and the sweep above can tell
    // when it is gone.
    _pixels[pixels.get()] = {pixels, texture};
    return texture;
}
