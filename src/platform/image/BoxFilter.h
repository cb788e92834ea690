#pragma once
// Shrinks a picture to fit a square of `maxSide` pixels, keeping its aspect, by averaging the source
// pixels each output pixel covers (weighted by their coverage and alpha, so transparent pixels do not
// darken the edges). A picture that already fits is returned as it is.
#include "platform/image/PixelImage.h"

class BoxFilter {
public:
    static PixelImage Fit(PixelImage source, int maxSide);
    // The size Fit gives a width x height picture.
    static void FittedSize(int width, int height, int maxSide, int& outWidth, int& outHeight);
};
