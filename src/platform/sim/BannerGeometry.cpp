/*
 * Turns a banner's size and anchor into a rectangle on the reference screen, and repeats that for
 * the banners the simulation reports as visible. Nothing is stored, so each call reflects the
 * simulation at that moment.
 */
#include "platform/sim/BannerGeometry.h"

#include "platform/sim/AdSimulation.h"
#include "platform/ui/RectTransform.h"

Rect BannerGeometry::RectOf(BannerSize size, AdPosition position) {
    constexpr float W = RectTransform::ReferenceResolution.x, H = RectTransform::ReferenceResolution.y;
    const bool strip = size == BannerSize::Banner;
    // The strip is as wide as the screen, so its left, centre and right anchors coincide at x = 0.
    // The 600 x 500 box starts at x = 1320 on the right and at (660, 290) in the centre.
    const float width = strip ? W : 600, height = strip ? StandardHeight : 500;
    const float centreX = (W - width) / 2, right = W - width, centreY = (H - height) / 2, top = H - height;
    switch (position) {
        case AdPosition::Top: return Rect(centreX, top, width, height);
        case AdPosition::Bottom: return Rect(centreX, 0, width, height);
        case AdPosition::TopLeft: return Rect(0, top, width, height);
        case AdPosition::TopRight: return Rect(right, top, width, height);
        case AdPosition::BottomLeft: return Rect(0, 0, width, height);
        case AdPosition::BottomRight: return Rect(right, 0, width, height);
        // Center shares the final return, which keeps a return value on the path past the switch.
        case AdPosition::Center: break;
    }
    return Rect(centreX, centreY, width, height);
}

std::vector<Rect> BannerGeometry::Shown(const AdSimulation& ads) {
    std::vector<Rect> rects;
    for (const AdSimulation::VisibleBanner& banner : ads.VisibleBanners()) rects.push_back(RectOf(banner.size, banner.position));
    return rects;
}
