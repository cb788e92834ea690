/*
 * Paints what the ad simulation reports and passes a press on the close button back to it, keeping
 * no advert state of its own. Draw puts the banners down first and the full-screen advert over
 * them. Draw and Pointer both take the button's place from CloseButton, so the area that reacts is
 * the one painted. Rectangles are in reference pixels, so Pointer converts the event's screen
 * position before comparing.
 */
#include "app/desktop/AdvertLayer.h"

#include <cmath>
#include <string>

#include "app/desktop/PointerEvent.h"
#include "app/desktop/UiPainter.h"
#include "platform/engine/Engine.h"
#include "platform/sim/AdSimulation.h"
#include "platform/sim/BannerGeometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"

namespace {
using H = UiPainter::HorizontalAlign;
using V = UiPainter::VerticalAlign;
constexpr float W = RectTransform::ReferenceResolution.x, Hgt = RectTransform::ReferenceResolution.y;
}  // namespace

// The 140-wide square starts 180 short of the reference width and height, which leaves a margin of
// 40 (W - 180 + 140 = W - 40).
Rect AdvertLayer::CloseButton() { return Rect(W - 180, Hgt - 180, 140, 140); }

Rect AdvertLayer::Banner(BannerSize size, AdPosition position) { return BannerGeometry::RectOf(size, position); }

void AdvertLayer::Draw(Engine& engine, int width, int height) {
    AdSimulation& ads = AdSimulation::Of(engine);
    _painter.Begin(width, height);
    for (const AdSimulation::VisibleBanner& banner : ads.VisibleBanners()) {
        Rect strip = Banner(banner.size, banner.position);
        _painter.Quad(strip, Color(0.93f, 0.93f, 0.88f, 1));
        _painter.Frame(strip, 4, Color(0.5f, 0.5f, 0.45f, 1));
        _painter.Text(banner.size == BannerSize::Banner ? "Banner advert" : "Advert", strip, 48,
                      Color(0.25f, 0.25f, 0.25f, 1), H::Center, V::Middle);
    }
    if (auto showing = ads.ShowingAd()) {
        // Alpha 1 makes this backdrop opaque, so it hides the banners already painted.
        _painter.Quad(Rect(0, 0, W, Hgt), Color(0.08f, 0.08f, 0.12f, 1));
        _painter.Text("Advert", Rect(0, 640, W, 200), 140, Color(1, 1, 1, 1), H::Center, V::Middle);
        _painter.Text(showing->network + " · " + showing->format, Rect(0, 500, W, 120), 64,
                      Color(0.8f, 0.85f, 1, 1), H::Center, V::Middle);
        // Rounding up shows 4.2 seconds as 5, and 0 appears only once no time is left.
        int left = static_cast<int>(std::ceil(showing->secondsLeft));
        _painter.Text("Closes in " + std::to_string(left) + " s", Rect(0, 360, W, 100), 56, Color(1, 1, 1, 0.9f),
                      H::Center, V::Middle);
        if (showing->format == "rewarded") {
            _painter.Text("Closing it now forfeits the reward", Rect(0, 250, W, 80), 40,
                          Color(1, 0.85f, 0.4f, 1), H::Center, V::Middle);
        }
        Rect close = CloseButton();
        _painter.Disc(close, Color(1, 1, 1, 0.9f));
        _painter.Text("X", close, 80, Color(0.1f, 0.1f, 0.1f, 1), H::Center, V::Middle);
    }
    _painter.End();
}

bool AdvertLayer::Pointer(Engine& engine, const PointerEvent& event) {
    AdSimulation& ads = AdSimulation::Of(engine);
    // With no full-screen advert the event is left for others, even when it falls on a banner.
    if (!ads.IsShowing()) return false;
    // Only a press closes the advert, but events of every phase are taken while it shows.
    if (event.phase == PointerEvent::Phase::Down &&
        CloseButton().Contains(UiInput::Of(engine).ScreenToReference(event.position)))
        ads.CloseShowing();
    return true;
}
