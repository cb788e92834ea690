#pragma once
// Where the simulated banners sit on the 1920 x 1080 reference screen (origin bottom-left, y up):
// a phone's 320 x 50 strip across the full width and its 300 x 250 box, at the reference scale.
// The window draws them here and the runner reports them from here, so both agree.
#include <vector>

#include "platform/sdk/MainAdTypes.h"
#include "platform/ui/Rect.h"

class AdSimulation;

class BannerGeometry {
public:
    // Height of the standard banner: the strip a layout keeps clear at its edge.
    static constexpr float StandardHeight = 150.0f;

    static Rect RectOf(BannerSize size, AdPosition position);
    // The rectangles of the banners showing now.
    static std::vector<Rect> Shown(const AdSimulation& ads);
};
