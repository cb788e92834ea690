#pragma once
// A picture made from a pattern instead of an image file: usable wherever a sprite is (widget
// images, shape surfaces, material main textures). The pixels are worked out on demand, so content
// needs no binary files.
//
// Patterns: "Solid" (colors[0]), "Stripes" (vertical bands), "Checks", "Dots", "Cap" (a dome of
// colors[1] over colors[0], for hair icons) and "Rings" (two rings side by side, for glasses icons).
// `cells` is how many bands, squares or dots run across; a pattern's second colour defaults to white.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

template <class T> class TypeBuilder;

class Texture : public Sprite {
public:
    std::string pattern = "Solid";
    std::vector<Color> colors;
    int cells = 4;
    int pixels = 64;  // width and height

    static bool KnownPattern(const std::string& name);
    // RGBA rows from the top, pixels × pixels (at least 1, at most 1024).
    std::vector<uint8_t> Pixels() const;
    int Side() const;

    static void Describe(TypeBuilder<Texture>& type);
};
