#pragma once
// The simulated adverts as a player sees them: a full-screen advert over everything, naming its
// network and format, counting down the seconds until it closes by itself, with a close button
// (closing a rewarded advert early forfeits its reward, as the simulation decides); visible banners
// as strips at their screen positions. While a full-screen advert shows, it takes every pointer event.
#include "platform/sdk/MainAdTypes.h"
#include "platform/ui/Rect.h"

class Engine;
class UiPainter;
struct PointerEvent;

class AdvertLayer {
public:
    explicit AdvertLayer(UiPainter& painter) : _painter(painter) {}

    void Draw(Engine& engine, int width, int height);
    // True when a full-screen advert is showing (the event is taken); a press on the close button
    // closes it.
    bool Pointer(Engine& engine, const PointerEvent& event);

    // Reference-pixel rectangles.
    static Rect CloseButton();
    static Rect Banner(BannerSize size, AdPosition position);

private:
    UiPainter& _painter;
};
