#pragma once
// Draws 2D quads, triangles, nine-sliced art and text over the bound framebuffer in reference-resolution pixels
// (1920 x 1080, origin bottom-left, y up), stretched on both axes to the target size as UiInput
// maps the pointer. SVG art is rasterised once per size asked for. Quads are batched into one draw per run of the same texture and clip, tinted
// by their colour, and blended over what is there. Needs a current GL context from Init on.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/FillGeometry.h"
#include "app/desktop/GlHeaders.h"
#include "app/desktop/NineSlice.h"
#include "app/desktop/TextLayout.h"
#include "app/desktop/UiFont.h"
#include "platform/image/PixelImage.h"
#include "platform/math/Color.h"
#include "platform/ui/Rect.h"

class Texture;

class UiPainter {
public:
    using HorizontalAlign = TextLayout::HorizontalAlign;
    using VerticalAlign = TextLayout::VerticalAlign;

    UiPainter() = default;
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // Builds the shader, the plain and disc textures and the font atlas. False (logged) when GL fails;
    // a missing font only leaves text out.
    bool Init(const std::string& fontFile = UiFont::DefaultFile);

    void Begin(int width, int height);
    // Clip later quads to this rectangle (reference pixels), or not at all.
    void SetClip(const std::optional<Rect>& clip);
    // Multiplies the alpha of later quads (1: as given); Begin resets it.
    void SetOpacity(float opacity) { _opacity = opacity; }
    // uv: left, bottom, right, top of the texture (v = 0 is the image's top row).
    void Quad(const Rect& area, const Color& color, GLuint texture = 0, const Rect& uv = Rect(0, 1, 1, -1));
    void Disc(const Rect& area, const Color& color) { Quad(area, color, _disc); }
    void Frame(const Rect& area, float thickness, const Color& color);
    void Triangles(const std::vector<FillGeometry::Corner>& corners, const Color& color, GLuint texture = 0);
    void Pieces(const std::vector<NineSlice::Piece>& pieces, const Color& color, GLuint texture);
    // Lines split at "\n", each aligned in the area; size in reference pixels. Does not wrap.
    void Text(const std::string& text, const Rect& area, float size, const Color& color, HorizontalAlign horizontal,
              VerticalAlign vertical);
    void Text(const std::string& text, const Rect& area, float size, const Color& color,
              const TextLayout::Options& options);
    void End();

    // What was painted since a mark (VertexMark), to paint again later at an opacity: a pop-up's
    // last frame, faded out after it closed.
    class Painted;
    size_t VertexMark() const { return _vertices.size(); }
    void AppendSince(size_t mark, Painted& into) const;
    void Replay(const Painted& painted, float opacity);

    // A texture for an image file (PNG, JPEG, ...), loaded once; 0 when it cannot be read.
    GLuint FileTexture(const std::string& path);
    // A texture of the SVG art drawn at this many window pixels; 0 when it cannot be drawn (logged once).
    GLuint ArtTexture(const std::string& path, int width, int height);
    // The art's own size, read once; none when it cannot be read (one error line naming the file).
    std::optional<Vector2> ArtSize(const std::string& path);
    // Window pixels per reference pixel, the smaller of the two axes.
    float PixelScale() const;
    // A texture for a pattern sprite, worked out once per id.
    GLuint PatternTexture(const Texture& pattern);
    // A texture for pixels made at run time, uploaded once while they live.
    GLuint PixelTexture(const std::shared_ptr<const PixelImage>& pixels);
    const UiFont& Font() const { return _font; }

    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    struct Run {
        GLuint texture;
        std::optional<Rect> clip;
        GLsizei first, count;
    };

private:
    GLuint MakeTexture(int width, int height, const unsigned char* rgba, bool smooth);

    GLuint _program = 0, _vao = 0, _buffer = 0;
    GLint _uTexture = -1;
    GLuint _white = 0, _disc = 0, _fontTexture = 0;
    UiFont _font;
    std::map<std::string, GLuint> _files;  // 0 remembers a file that cannot be read
    std::map<std::string, bool> _brokenArt;
    std::map<std::string, std::optional<Vector2>> _artSizes;
    int _fontVersion = -1;
    std::map<const PixelImage*, std::pair<std::weak_ptr<const PixelImage>, GLuint>> _pixels;
    std::vector<Vertex> _vertices;
    float _opacity = 1.0f;
    std::vector<Run> _runs;
    std::optional<Rect> _clip;
    int _width = 1, _height = 1;
};

class UiPainter::Painted {
public:
    bool Empty() const { return vertices.empty(); }
    std::vector<UiPainter::Vertex> vertices;
    std::vector<UiPainter::Run> runs;  // first is an index into vertices
};
