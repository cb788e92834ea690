#pragma once
// Draws the user interface over the world: every widget UiInput lists, in its draw order, laid out
// from its rectangle. Images in their colour, alpha and fill (from an edge or round the centre),
// with the sprite's picture when its file exists, else in the skin's art (UiSkin: rounded, shaded
// panels and buttons cut in nine, pictures and icons); text labels wrapped and aligned in their
// rectangle, shrunk to fit where they ask; buttons through their image (darker while pressed,
// greyed when not interactable); sliders as a track, a fill and a knob; widgets inside a scroll view clipped to it;
// the joystick and the camera pad drawn over them as discs and a frame when they carry no image of
// their own. A target marker ("TargetMarker" and what it holds) bobs up and down on game time.
// The screen fader's image comes last, over every other widget, painted on an ease curve; pop-ups
// fade in and, from their last picture, out (UiEasing). Reads the scene only.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/desktop/GlHeaders.h"

#include "app/desktop/UiEasing.h"
#include "app/desktop/UiPainter.h"
#include "app/desktop/UiSkin.h"
#include "platform/ui/Rect.h"

class Engine;
class SceneNode;
class UiPainter;

class WidgetLayer {
public:
    static constexpr float MarkerBob = 12.0f;  // reference pixels a target marker bobs up and down

    explicit WidgetLayer(UiPainter& painter) : _painter(painter) {}
    // A texture to lay over a widget's own image (a camera's picture), 0 for none.
    void SetOverlayTextures(std::function<GLuint(const SceneNode&)> source) { _overlayTextures = std::move(source); }

    void Draw(Engine& engine, int width, int height);

    // The node of the screen fader's image, or null when there is no fader.
    static SceneNode* FaderNode();
    // The intersection of the rectangles of the active scroll views above the node, or none.
    static std::optional<Rect> ClipOf(const SceneNode& node);

    // Where a button's icon sits: centred when the button has no text, else at the left of a wide
    // button or the top of a narrow one; text gets the rest of the rectangle.
    struct IconPlace {
        Rect icon, text;
    };
    static IconPlace PlaceIcon(const Rect& area, bool withText);
    // Where the icon of a veil over labelled widgets sits (a lock over a tile): small, at its top,
    // so the labels keep the rest; the icon's picture keeps its aspect inside.
    static Rect VeilIcon(const Rect& area);

private:
    void DrawWidget(Engine& engine, SceneNode& node);
    void DrawImage(Engine& engine, SceneNode& node, const Rect& area);
    // An art texture at the size it shows in the window, 0 when it cannot be drawn.
    GLuint Art(Engine& engine, const std::string& file, const Rect& area);
    const UiSkin::Entry* IconEntry(const SceneNode& node) const;
    void DrawPads(Engine& engine);
    // The root nodes of the game's pop-ups (sub-menus and special menus).
    static std::vector<const SceneNode*> PopUps();

    UiPainter& _painter;
    UiSkin _skin;
    UiEasing _easing;
    std::map<const SceneNode*, UiPainter::Painted> _lastPainted;  // each shown pop-up's last frame
    bool _skinLoaded = false;
    std::function<GLuint(const SceneNode&)> _overlayTextures;
};
