#include "app/desktop/WidgetLayer.h"

#include <algorithm>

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

namespace {
bool Active(const Component* component) { return component && component->IsActiveAndEnabled(); }

Color Scaled(Color color, float rgb, float alpha = 1.0f) {
    return Color(color.r * rgb, color.g * rgb, color.b * rgb, color.a * alpha);
}

UiPainter::HorizontalAlign Horizontal(TextLabel::Alignment alignment) {
    switch (static_cast<int>(alignment) % 3) {
        case 0: return UiPainter::HorizontalAlign::Left;
        case 2: return UiPainter::HorizontalAlign::Right;
        default: return UiPainter::HorizontalAlign::Center;
    }
}

UiPainter::VerticalAlign Vertical(TextLabel::Alignment alignment) {
    switch (static_cast<int>(alignment) / 3) {
        case 0: return UiPainter::VerticalAlign::Top;
        case 2: return UiPainter::VerticalAlign::Bottom;
        default: return UiPainter::VerticalAlign::Middle;
    }
}
}  // namespace

SceneNode* WidgetLayer::FaderNode() {
    if (!ImageFader::Instance) return nullptr;
    Image* image = ImageFader::Instance->img.Get();
    return image ? &image->Node() : nullptr;
}

std::optional<Rect> WidgetLayer::ClipOf(const SceneNode& node) {
    std::optional<Rect> clip;
    for (const SceneNode* up = node.Parent(); up; up = up->Parent()) {
        if (!Active(up->GetComponent<ScrollRect>())) continue;
        Rect view = RectTransform::RectOf(*up);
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

void WidgetLayer::Draw(Engine& engine, int width, int height) {
    _painter.Begin(width, height);
    SceneNode* fader = FaderNode();
    bool faderShown = false;
    for (SceneNode* node : UiInput::Of(engine).Widgets()) {
        if (node == fader) {
            faderShown = true;
            continue;
        }
        DrawWidget(engine, *node);
    }
    DrawPads(engine);
    if (faderShown) DrawWidget(engine, *fader);
    _painter.End();
}

void WidgetLayer::DrawWidget(Engine& engine, SceneNode& node) {
    Rect area = RectTransform::RectOf(node);
    _painter.SetClip(ClipOf(node));
    Button* button = node.GetComponent<Button>();
    if (Image* image = node.GetComponent<Image>(); Active(image)) {
        Color color = image->GetColor();
        if (Active(button)) {
            if (!button->Interactable()) color = Scaled(color, 0.55f, 0.7f);
            else if (button->IsPressed()) color = Scaled(color, 0.7f);
        }
        float fill = image->FillAmount();
        GLuint texture = 0;
        if (auto* pattern = dynamic_cast<Texture*>(image->GetSprite())) texture = _painter.PatternTexture(*pattern);
        else if (Sprite* sprite = image->GetSprite(); sprite && sprite->texture)
            texture = _painter.PixelTexture(sprite->texture);
        else if (sprite && !sprite->file.empty())
            texture = _painter.FileTexture((engine.Content().Root() / sprite->file).string());
        _painter.Quad(Rect(area.x, area.y, area.width * fill, area.height), color, texture, Rect(0, 1, fill, -1));
    }
    if (GLuint picture = _overlayTextures ? _overlayTextures(node) : 0) _painter.Quad(area, Color::White(), picture, Rect(0, 0, 1, 1));
    if (Slider* slider = node.GetComponent<Slider>(); Active(slider)) {
        float alpha = slider->interactable ? 1.0f : 0.5f;
        float t = slider->NormalizedValue();
        float trackHeight = std::max(area.height * 0.3f, 6.0f);
        Rect track(area.x, area.Center().y - trackHeight / 2, area.width, trackHeight);
        _painter.Quad(track, Color(0.1f, 0.1f, 0.1f, 0.6f * alpha));
        _painter.Quad(Rect(track.x, track.y, track.width * t, track.height), Color(0.23f, 0.48f, 0.84f, alpha));
        float knob = area.height;
        _painter.Disc(Rect(area.x + area.width * t - knob / 2, area.y, knob, knob), Color(1, 1, 1, alpha));
    }
    if (TextLabel* label = node.GetComponent<TextLabel>(); Active(label)) {
        _painter.Text(label->Text(), area, static_cast<float>(label->fontSize), label->GetColor(),
                      Horizontal(label->alignment), Vertical(label->alignment));
    }
    _painter.SetClip(std::nullopt);
}

// Pads without a picture of their own still show where they are, over the other widgets.
void WidgetLayer::DrawPads(Engine& engine) {
    engine.Scenes().ForEachNode([&](SceneNode& node) {
        if (!node.ActiveInHierarchy() || node.IsDestroyed() || Active(node.GetComponent<Image>())) return;
        if (Joystick* stick = node.GetComponent<Joystick>(); Active(stick)) {
            Rect base = RectTransform::RectOf(node);
            float side = std::min(base.width, base.height);
            _painter.Disc(Rect(base.Center().x - side / 2, base.Center().y - side / 2, side, side),
                          Color(1, 1, 1, 0.25f));
            SceneNode* handle = stick->handle.Get();
            if (handle && handle->ActiveInHierarchy() && !Active(handle->GetComponent<Image>())) {
                Rect knob = RectTransform::RectOf(*handle);
                _painter.Disc(knob, Color(1, 1, 1, 0.6f));
            }
        } else if (TouchPad* pad = node.GetComponent<TouchPad>(); Active(pad)) {
            _painter.Frame(RectTransform::RectOf(node), 3.0f, Color(1, 1, 1, 0.15f));
        }
    });
}
