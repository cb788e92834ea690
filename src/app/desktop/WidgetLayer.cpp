/*
 * Paints the scene's widgets each frame through UiPainter, dressed in the skin's art. Draw asks
 * UiInput for the widgets and sends each through DrawWidget, which lays down its image, overlay
 * picture, slider and label in that order under the clip of the scroll areas around it. Closing
 * pop-ups are replayed from vertices kept from an earlier frame, then come the touch pads, and the
 * screen fader goes last so that it covers the rest. DrawImage and the label code share PlaceIcon,
 * which keeps a button's icon and its text from overlapping.
 */
#include "app/desktop/WidgetLayer.h"

#include <algorithm>

#include "app/desktop/FillGeometry.h"
#include "app/desktop/NineSlice.h"
#include "app/desktop/UiPainter.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/kit/Joystick.h"
#include "platform/kit/TouchPad.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiInput.h"
#include "player/ImageFader.h"
#include "ui/SharedUI.h"

namespace {
// Accepts null, so the result of GetComponent can be passed straight in.
bool Active(const Component* component) { return component && component->IsActiveAndEnabled(); }

// Alpha has a factor of its own, so a widget can be darkened without becoming more see-through.
Color Scaled(Color color, float rgb, float alpha = 1.0f) {
    return Color(color.r * rgb, color.g * rgb, color.b * rgb, color.a * alpha);
}

// Alignments are numbered row by row, three to a row: the remainder gives the column and the
// quotient, in Vertical, the row. Value 5 is 5 % 3 = 2, right, and 5 / 3 = 1, middle.
TextLayout::HorizontalAlign Horizontal(TextLabel::Alignment alignment) {
    switch (static_cast<int>(alignment) % 3) {
        case 0: return TextLayout::HorizontalAlign::Left;
        case 2: return TextLayout::HorizontalAlign::Right;
        default: return TextLayout::HorizontalAlign::Center;
    }
}

TextLayout::VerticalAlign Vertical(TextLabel::Alignment alignment) {
    switch (static_cast<int>(alignment) / 3) {
        case 0: return TextLayout::VerticalAlign::Top;
        case 2: return TextLayout::VerticalAlign::Bottom;
        default: return TextLayout::VerticalAlign::Middle;
    }
}

// Looks at direct children only, and at their own active flag as well as the label's state. An
// empty label does not count, so its button's icon is centred.
bool HasText(const SceneNode& node) {
    for (const SceneNode* child : node.Children()) {
        const TextLabel* label = child->GetComponent<TextLabel>();
        if (child->ActiveSelf() && Active(label) && !label->Text().empty()) return true;
    }
    return false;
}

// The largest rectangle of this aspect centred in the area.
Rect Fitted(const Rect& area, float aspect) {
    if (aspect <= 0) return area;
    // The tighter side decides: an aspect of 2 in a 300 x 100 area gives min(300, 200) = 200 by
    // 100, and in a 100 x 100 area 100 by 50.
    float width = std::min(area.width, area.height * aspect);
    float height = width / aspect;
    return Rect(area.Center().x - width / 2, area.Center().y - height / 2, width, height);
}

// Rectangles that do not meet give a width or height of 0, never a negative one.
Rect Intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect(x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f));
}
}  // namespace

SceneNode* WidgetLayer::FaderNode() {
    if (!ImageFader::Instance) return nullptr;
    Image* image = ImageFader::Instance->img.Get();
    return image ? &image->Node() : nullptr;
}

// Starts at the parent, so a scroll area's own picture is not cut by its own view. Nested areas
// narrow the clip to what they share; no active one above means no clip at all.
std::optional<Rect> WidgetLayer::ClipOf(const SceneNode& node) {
    std::optional<Rect> clip;
    for (const SceneNode* up = node.Parent(); up; up = up->Parent()) {
        if (!Active(up->GetComponent<ScrollRect>())) continue;
        Rect view = RectTransform::DrawnRectOf(*up);
        if (!clip) {
            clip = view;
            continue;
        }
        float x0 = std::max(clip->x, view.x), y0 = std::max(clip->y, view.y);
        float x1 = std::min(clip->XMax(), view.XMax()), y1 = std::min(clip->YMax(), view.YMax());
        clip = Rect(x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f));
    }
    return clip;
}

std::vector<const SceneNode*> WidgetLayer::PopUps() {
    std::vector<const SceneNode*> roots;
    if (!SharedUI::Instance) return roots;
    for (const auto* menus : {&SharedUI::Instance->subMenus, &SharedUI::Instance->specialMenus})
        for (const AllMenus& menu : *menus) roots.push_back(menu.menu.Get());
    return roots;
}

// The order of the steps is the order of covering. Easing has to begin its frame before opacities
// are asked for.
void WidgetLayer::Draw(Engine& engine, int width, int height) {
    _painter.Begin(width, height);
    _easing.BeginFrame(engine.GetClock().UnscaledTime(), PopUps());
    SceneNode* fader = FaderNode();
    bool faderShown = false;
    std::map<const SceneNode*, UiPainter::Painted> painted;
    for (SceneNode* node : UiInput::Of(engine).Widgets()) {
        // Held back from the normal order and drawn after everything else.
        if (node == fader) {
            faderShown = true;
            continue;
        }
        _painter.SetOpacity(_easing.OpacityOf(*node));
        const SceneNode* popUp = _easing.PopUpOf(*node);
        // Marks where this widget's vertices begin, so that those of a pop-up can be copied into
        // its record. Widgets of one pop-up gather in the same record even if others are drawn
        // between them.
        size_t mark = _painter.VertexMark();
        DrawWidget(engine, *node);
        if (popUp) _painter.AppendSince(mark, painted[popUp]);
    }
    _painter.SetOpacity(1.0f);
    // A pop-up that just closed fades out as it last looked.
    for (const auto& [popUp, opacity] : _easing.Closing()) {
        auto last = _lastPainted.find(popUp);
        // A pop-up with no record of an earlier frame has nothing to fade and just vanishes.
        if (last == _lastPainted.end()) continue;
        _painter.Replay(last->second, opacity);
        // Carries the record on to the next frame, since _lastPainted is replaced below and the
        // pop-up is no longer painted afresh. It is copied unfaded, so each frame's opacity
        // applies to the original look and does not pile up.
        painted.insert(*last);
    }
    _lastPainted = std::move(painted);
    DrawPads(engine);
    if (faderShown) {
        const Image* image = fader->GetComponent<Image>();
        // This opacity multiplies the alpha the image's own colour already carries when DrawWidget
        // paints it.
        _painter.SetOpacity(image ? UiEasing::FaderOpacity(image->GetColor().a) : 1.0f);
        DrawWidget(engine, *fader);
        _painter.SetOpacity(1.0f);
    }
    _painter.End();
}

// Splits a widget's area between its icon and its text. Without text the icon is centred at 0.7 of
// the shorter side and the text part is simply the whole area.
WidgetLayer::IconPlace WidgetLayer::PlaceIcon(const Rect& area, bool withText) {
    float w = area.width, h = area.height;
    if (!withText) {
        float side = std::min(w, h) * 0.7f;
        return {Rect(area.Center().x - side / 2, area.Center().y - side / 2, side, side), area};
    }
    // Wide areas put the icon on the left. For 300 x 100 the side is 62 and the pad 20: the icon
    // spans 20 to 82 and the text 92 to 290.
    if (w >= 2.2f * h) {
        float side = h * 0.62f, pad = h * 0.2f;
        float textLeft = area.x + pad + side + pad * 0.5f;
        return {Rect(area.x + pad, area.Center().y - side / 2, side, side),
                Rect(textLeft, area.y, area.XMax() - pad * 0.5f - textLeft, h)};
    }
    // Otherwise the icon sits above the text. In a 100 x 100 area it spans heights 44 to 94 and
    // the text 4 to 42, so they stay 2 apart.
    float side = h * 0.5f;
    return {Rect(area.Center().x - side / 2, area.YMax() - h * 0.06f - side, side, side),
            Rect(area.x + w * 0.05f, area.y + h * 0.04f, w * 0.9f, h * 0.38f)};
}

// A smaller icon near the top, for areas whose text is not arranged around it. In 400 x 200 the
// side is 56 and it spans heights 132 to 188.
Rect WidgetLayer::VeilIcon(const Rect& area) {
    float side = std::min(area.width, area.height) * 0.28f;
    return Rect(area.Center().x - side / 2, area.YMax() - area.height * 0.06f - side, side, side);
}

// Asks for the art at the size it covers in the window, rounded up. At 1280 x 720 the scale is
// 0.667, so a 100 wide area asks for 67 pixels, which ArtTexture rounds to 72. A new size means a
// new rasterising.
GLuint WidgetLayer::Art(Engine& engine, const std::string& file, const Rect& area) {
    float scale = _painter.PixelScale();
    return _painter.ArtTexture((engine.Content().Root() / file).string(),
                               static_cast<int>(std::ceil(area.width * scale)),
                               static_cast<int>(std::ceil(area.height * scale)));
}

const UiSkin::Entry* WidgetLayer::IconEntry(const SceneNode& node) const {
    const UiSkin::Entry* entry = _skin.For(node);
    return entry && !entry->icon.empty() ? entry : nullptr;
}

// Needs a node with an Image; DrawWidget checks that. The sprite's own picture comes first, then a
// skin style or art, then a plain colour, and the skin's icon goes on top.
void WidgetLayer::DrawImage(Engine& engine, SceneNode& node, const Rect& area) {
    Image* image = node.GetComponent<Image>();
    Button* button = node.GetComponent<Button>();
    Color color = image->GetColor();
    float shade = 1.0f, fade = 1.0f;
    if (Active(button)) {
        // A disabled button is darkened and partly faded; a pressed one is only darkened. The same
        // two factors are used again below for art drawn in its own colours, which would otherwise
        // not react.
        if (!button->Interactable()) shade = 0.55f, fade = 0.7f;
        else if (button->IsPressed()) shade = 0.7f;
    }
    color = Scaled(color, shade, fade);
    float fill = image->FillAmount();
    GLuint texture = 0;
    Sprite* sprite = image->GetSprite();
    if (auto* pattern = dynamic_cast<Texture*>(sprite)) texture = _painter.PatternTexture(*pattern);
    else if (sprite && sprite->texture) texture = _painter.PixelTexture(sprite->texture);
    else if (sprite && !sprite->file.empty())
        texture = _painter.FileTexture((engine.Content().Root() / sprite->file).string());
    // A sprite that names a file counts as pictured even when the file gave no texture, so such a
    // button does not put on the default button style.
    bool pictured = sprite && (texture || !sprite->text.empty() || !sprite->file.empty());
    if (sprite && !texture && sprite->file.empty() && !sprite->text.empty()) {
        // A picture made of text is its text, tinted by the image's colour and fitted to its rectangle.
        TextLayout::Options options;
        options.bestFit = true;
        options.minSize = 8.0f;
        _painter.Text(sprite->text, area, area.height * 0.8f, color, options);
        // Nothing from the skin is added to a text picture, neither style nor icon.
        return;
    }

    const UiSkin::Entry* entry = _skin.For(node);
    // An entry's own style wins over the common button style, which goes to active buttons without
    // a picture. A pictured image takes no style even when its entry names one.
    std::string styleName = entry && !entry->style.empty() ? entry->style
                            : Active(button) && !pictured ? _skin.ButtonStyle()
                                                          : std::string();
    const UiSkin::Style* style = pictured ? nullptr : _skin.StyleNamed(styleName);
    Rect shown = area;
    bool drawn = false;
    // A partly filled style is cut by a rectangle further down, which cannot describe a radial
    // fill; that case goes to the triangles below.
    if (style && image->fillMethod != Image::FillMethod::Radial360) {
        // Drawn at twice the art's size so borders stay crisp on large windows.
        std::string file = (engine.Content().Root() / style->art).string();
        std::optional<Vector2> size = _painter.ArtSize(file);
        GLuint art = size ? _painter.ArtTexture(file, static_cast<int>(size->x * 2), static_cast<int>(size->y * 2)) : 0;
        float artWidth = size ? size->x : 1, artHeight = size ? size->y : 1;
        if (art) {
            NineSlice::Border border{style->border, style->border, style->border, style->border};
            // The border as a fraction of the art on each axis: a border of 12 in art of 48 x 24
            // is 0.25 across and 0.5 up. The border on screen stays at 12 reference pixels
            // whatever the widget's size.
            NineSlice::Border share{style->border / artWidth, style->border / artHeight, style->border / artWidth,
                                    style->border / artHeight};
            std::vector<NineSlice::Piece> pieces = NineSlice::Pieces(area, border, share);
            if (fill < 1) {
                std::vector<FillGeometry::Corner> strip =
                    FillGeometry::Triangles(area, image->fillMethod, image->fillOrigin, image->fillClockwise, fill);
                // Takes corners 0 and 2 of the fill triangles as opposite corners of the filled
                // rectangle and cuts the pieces to it, so the end border is cut off rather than
                // squeezed. An empty fill draws nothing.
                if (strip.empty()) pieces.clear();
                else pieces = NineSlice::Clipped(pieces, Rect(strip[0].position.x, strip[0].position.y,
                                                              strip[2].position.x - strip[0].position.x,
                                                              strip[2].position.y - strip[0].position.y));
            }
            _painter.Pieces(pieces, color, art);
            if (!style->overlay.empty()) {
                std::string gloss = (engine.Content().Root() / style->overlay).string();
                // Uses the same pieces and pixel size as the art beneath, so the two line up.
                // White leaves its colours alone, while the image's alpha and the button's state
                // still apply.
                if (GLuint light = size ? _painter.ArtTexture(gloss, static_cast<int>(size->x * 2),
                                                              static_cast<int>(size->y * 2))
                                        : 0)
                    _painter.Pieces(pieces, Scaled(Color(1, 1, 1, image->GetColor().a), shade, fade), light);
            }
            drawn = true;
        }
    }
    // Also catches a style that was not drawn as slices, for a radial fill or because its art
    // could not be made; the art is then stretched over the area.
    if (!drawn && !texture && (style || (entry && !entry->art.empty()))) {
        const std::string& file = style ? style->art : entry->art;
        std::string path = (engine.Content().Root() / file).string();
        // Only a whole picture keeps its aspect. When the size cannot be read the path is marked
        // broken, so the call below gives 0 and the full area is drawn flat.
        if (std::optional<Vector2> size = _painter.ArtSize(path); size && !style) shown = Fitted(area, size->x / size->y);
        texture = Art(engine, file, shown);
        // The image's colour is dropped only once there is a texture; without one it is all there
        // is to show.
        if (texture && !style && !entry->tint) color = Scaled(Color(1, 1, 1, image->GetColor().a), shade, fade);
    }
    if (!drawn) {
        // Handles full and partial fills alike; a texture of 0 gives a flat shape in the image's
        // colour.
        _painter.Triangles(FillGeometry::Triangles(shown, image->fillMethod, image->fillOrigin, image->fillClockwise, fill),
                           color, texture);
    }
    if (const UiSkin::Entry* iconic = IconEntry(node)) {
        // Placed beside the text only when the button has some, by the same PlaceIcon call the
        // label uses for its share.
        Rect place = PlaceIcon(area, Active(button) && HasText(node)).icon;
        // Outside buttons, text on a child or on a sibling of this node is reason enough to move
        // the icon up out of the middle.
        if (!Active(button) && (HasText(node) || (node.Parent() && HasText(*node.Parent())))) place = VeilIcon(area);
        std::string path = (engine.Content().Root() / iconic->icon).string();
        // Fitted before rasterising, so the texture is made for the rectangle it will fill and the
        // icon is not stretched.
        if (std::optional<Vector2> size = _painter.ArtSize(path)) place = Fitted(place, size->x / size->y);
        if (GLuint icon = Art(engine, iconic->icon, place)) {
            // Icons stay whole over a see-through veil; a hidden image hides its icon too.
            float alpha = image->GetColor().a > 0 ? 1.0f : 0.0f;
            Color tint = iconic->tint ? color : Scaled(Color(1, 1, 1, alpha), shade, fade);
            _painter.Quad(place, tint, icon);
        }
    }
}

// Paints one widget, back to front. The opacity is the caller's to set; the clip is set and
// removed here.
void WidgetLayer::DrawWidget(Engine& engine, SceneNode& node) {
    if (!_skinLoaded) {
        // Set before the attempt, so a skin that is absent or broken is tried once and not on
        // every widget of every frame. An absent file is not logged.
        _skinLoaded = true;
        std::filesystem::path file = engine.Content().Root() / "ui" / "skin.json";
        std::error_code missing;
        if (std::filesystem::exists(file, missing)) _skin.Load(file);
    }
    Rect area = RectTransform::DrawnRectOf(node);
    _painter.SetClip(ClipOf(node));
    if (Active(node.GetComponent<Image>())) DrawImage(engine, node, area);
    // Here v runs from 0 at the bottom to 1 at the top, the reverse of Quad's default, so the
    // picture's first row lands on the bottom edge.
    if (GLuint picture = _overlayTextures ? _overlayTextures(node) : 0) _painter.Quad(area, Color::White(), picture, Rect(0, 0, 1, 1));
    if (Slider* slider = node.GetComponent<Slider>(); Active(slider)) {
        float alpha = slider->interactable ? 1.0f : 0.5f;
        float t = slider->NormalizedValue();
        // The track is 0.3 of the height but at least 6, so a flat slider can still be seen.
        float trackHeight = std::max(area.height * 0.3f, 6.0f);
        Rect track(area.x, area.Center().y - trackHeight / 2, area.width, trackHeight);
        _painter.Quad(track, Color(0.1f, 0.1f, 0.1f, 0.6f * alpha));
        _painter.Quad(Rect(track.x, track.y, track.width * t, track.height), Color(0.23f, 0.48f, 0.84f, alpha));
        float knob = area.height;
        // The knob is centred on the end of the filled part. With a 200 x 40 area and t = 0.5 it
        // spans 80 to 120; at 0 or 1 half of it sticks out past the track.
        _painter.Disc(Rect(area.x + area.width * t - knob / 2, area.y, knob, knob), Color(1, 1, 1, alpha));
    }
    if (TextLabel* label = node.GetComponent<TextLabel>(); Active(label)) {
        // Beside an icon the text keeps to the room the icon leaves.
        const SceneNode* parent = node.Parent();
        // Tests the parent, since the label is a child of the button that wears the icon. The
        // button's image must be active too, because without it DrawImage never runs and no icon
        // is there to avoid.
        if (parent && Active(parent->GetComponent<Button>()) && Active(parent->GetComponent<Image>()) &&
            IconEntry(*parent))
            area = Intersection(area, PlaceIcon(RectTransform::DrawnRectOf(*parent), true).text);
        TextLayout::Options options;
        options.horizontal = Horizontal(label->alignment);
        options.vertical = Vertical(label->alignment);
        options.bestFit = label->bestFit;
        // A scaled label's text grows with its rectangle.
        Rect laid = RectTransform::RectOf(node);
        // Compares the drawn height with the laid-out one: 60 over 40 is 1.5, so font size 20
        // becomes 30. The minimum size scales along with it. A height of 0 falls back to 1 instead
        // of dividing by zero.
        float scale = laid.height > 0 ? RectTransform::DrawnRectOf(node).height / laid.height : 1.0f;
        options.minSize = static_cast<float>(label->bestFitMinSize) * scale;
        _painter.Text(label->Text(), area, static_cast<float>(label->fontSize) * scale, label->GetColor(), options);
    }
    // Lifts the clip so that pads drawn later are not cut by the last widget's scroll area.
    _painter.SetClip(std::nullopt);
}

// Pads without a picture of their own still show where they are, over the other widgets.
void WidgetLayer::DrawPads(Engine& engine) {
    engine.Scenes().ForEachNode([&](SceneNode& node) {
        // A pad with an active image is skipped here, having its own picture to show.
        if (!node.ActiveInHierarchy() || node.IsDestroyed() || Active(node.GetComponent<Image>())) return;
        if (Joystick* stick = node.GetComponent<Joystick>(); Active(stick)) {
            Rect base = RectTransform::DrawnRectOf(node);
            // The shorter side is used, so the base stays round in a rectangle that is not square.
            float side = std::min(base.width, base.height);
            _painter.Disc(Rect(base.Center().x - side / 2, base.Center().y - side / 2, side, side),
                          Color(1, 1, 1, 0.25f));
            SceneNode* handle = stick->handle.Get();
            // The handle is judged on its own: it can have a picture while the base has none, and
            // is then not given a disc.
            if (handle && handle->ActiveInHierarchy() && !Active(handle->GetComponent<Image>())) {
                Rect knob = RectTransform::DrawnRectOf(*handle);
                _painter.Disc(knob, Color(1, 1, 1, 0.6f));
            }
        } else if (TouchPad* pad = node.GetComponent<TouchPad>(); Active(pad)) {
            // A touch pad gets a faint outline only, so what lies beneath it stays visible.
            _painter.Frame(RectTransform::DrawnRectOf(node), 3.0f, Color(1, 1, 1, 0.15f));
        }
    });
}
