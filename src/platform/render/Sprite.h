#pragma once
// A picture a front-end can draw: an image file under the content folder and its size in pixels,
// or, with no file, `text` drawn in the UI font (white on clear, so colours tint it). A sprite made
// at run time (a downloaded picture) carries its pixels instead of a file. The headless runner
// never opens the file.
#include <memory>
#include <string>

#include "platform/content/DataAsset.h"
#include "platform/image/PixelImage.h"
#include "platform/math/Vector2.h"

template <class T> class TypeBuilder;

class Sprite : public DataAsset {
public:
    std::string file;                  // path relative to the content folder, e.g. "images/coin.png"
    Vector2 size{100.0f, 100.0f};      // natural size, pixels
    std::string text;                  // drawn when there is no file, e.g. "7" or "+"
    std::shared_ptr<const PixelImage> texture;  // run-time pixels; drawn instead of `file`

    static void Describe(TypeBuilder<Sprite>& type);
};
