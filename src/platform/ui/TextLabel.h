#pragma once
// A block of text drawn inside the node's rectangle, wrapped at spaces to its width. With `bestFit`
// the size shrinks (not below `bestFitMinSize`) until the text fits the rectangle, as button
// labels ask.
#include <string>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

template <class T> class TypeBuilder;

class TextLabel : public Component {
public:
    // Where the text sits in the rectangle; authored as the integer.
    enum class Alignment {
        UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
        MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
        LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
    };

    std::string text;                            // shown as is; "\n" breaks lines
    int fontSize = 36;                           // reference-resolution pixels
    Color color = Color::Black();
    Alignment alignment = Alignment::MiddleCenter;
    bool bestFit = false;
    int bestFitMinSize = 14;

    const std::string& Text() const { return text; }
    void SetText(const std::string& value) { text = value; }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }

    static void Describe(TypeBuilder<TextLabel>& type);
};
