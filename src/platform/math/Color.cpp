/*
 * Blends colors and reads them from hex text.
 */
#include "platform/math/Color.h"

#include "platform/math/Mathf.h"

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // Clamped once here, so the channels can use the unclamped blend.
    t = Mathf::Clamp01(t);
    return {Mathf::LerpUnclamped(from.r, to.r, t), Mathf::LerpUnclamped(from.g, to.g, t),
            Mathf::LerpUnclamped(from.b, to.b, t), Mathf::LerpUnclamped(from.a, to.a, t)};
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Color::TryParseHex(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 1 for the six-digit form, which fills only three channels.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    size_t count = (text.size() - 1) / 2;
    for (size_t i = 0; i < count; ++i) {
        int high = HexDigit(text[1 + i * 2]);
        int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        // "#FF8000" gives 1, 128 / 255 = 0.502 and 0.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    // Written only once every digit has passed, so a failure midway leaves out untouched.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}
