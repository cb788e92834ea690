#pragma once
// Draws the user interface over the world: every widget UiInput lists, in its draw order, laid out
// from its rectangle. Images in their colour, alpha and fill amount (with the sprite's picture when
// its file exists); text labels; buttons through their image (darker while pressed, greyed when not
// interactable); sliders as a track, a fill and a knob; widgets inside a scroll view clipped to it;
// the joystick and the camera pad drawn over them as discs and a frame when they carry no image of
// their own.
// The screen fader's image comes last, over every other widget. Reads the scene only.
#include <functional>
#include <optional>

#include "app/desktop/GlHeaders.h"

#include "platform/ui/Rect.h"

class Engine;
class SceneNode;
class UiPainter;

class WidgetLayer {
public:
    explicit WidgetLayer(UiPainter& painter) : _painter(painter) {}
    // A texture to lay over a widget's own image (a camera's picture), 0 for none.
    void SetOverlayTextures(std::function<GLuint(const SceneNode&)> source) { _overlayTextures = std::move(source); }

    void Draw(Engine& engine, int width, int height);

    // The node of the screen fader's image, or null when there is no fader.
    static SceneNode* FaderNode();
    // The intersection of the rectangles of the active scroll views above the node, or none.
    static std::optional<Rect> ClipOf(const SceneNode& node);

private:
    void DrawWidget(Engine& engine, SceneNode& node);
    void DrawPads(Engine& engine);

    UiPainter& _painter;
    std::function<GLuint(const SceneNode&)> _overlayTextures;
};
