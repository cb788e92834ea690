#pragma once
// A picture a front-end can draw: an image file under the content folder and its size in pixels,
// or, with no file, `text` drawn in the UI font (white on clear, so colours tint it). The headless
// runner never opens the file.
#include <string>

#include "platform/content/DataAsset.h"
#include "platform/math/Vector2.h"

template <class T> class TypeBuilder;

class Sprite : public DataAsset {
public:
    std::string file;                  // path relative to the content folder, e.g. "images/coin.png"
    Vector2 size{100.0f, 100.0f};      // natural size, pixels
    std::string text;                  // drawn when there is no file, e.g. "7" or "+"

    static void Describe(TypeBuilder<Sprite>& type);
};
