/*
 * Shrinks RGBA pictures in two passes driven by coverage tables. FittedSize settles the output
 * size, Spans works out for one axis which source pixels each output pixel covers and by how much,
 * and Fit runs over both tables. Each output row first folds its source rows into one full-width
 * line of sums, and those sums are then folded across columns.
 */
#include "platform/image/BoxFilter.h"

#include <algorithm>
#include <cmath>

// A maxSide of zero or less means no limit, so the size comes back unchanged.
void BoxFilter::FittedSize(int width, int height, int maxSide, int& outWidth, int& outHeight) {
    outWidth = width;
    outHeight = height;
    if (maxSide <= 0 || (width <= maxSide && height <= maxSide)) return;
    double scale = static_cast<double>(maxSide) / std::max(width, height);
    // Rounding can take a very thin side to zero, so both sides are held to at least 1. With 4000
    // x 10 and maxSide 100 the scale is 0.025, the height 0.25 rounds to 0 and is raised to 1.
    outWidth = std::clamp(static_cast<int>(std::lround(width * scale)), 1, maxSide);
    outHeight = std::clamp(static_cast<int>(std::lround(height * scale)), 1, maxSide);
}

namespace {
// For each output index, the source spans it covers with their weights (fractions of a pixel).
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// Going from 5 to 2 pixels the step is 2.5: output 0 starts at 0 with weights 1, 1, 0.5 and output
// 1 starts at 2 with weights 0.5, 1, 1. Pixel 2 is shared half and half.
std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<size_t>(to));
    double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        // The end is capped at the source size so that rounding in the multiplication cannot add a
        // span past the last pixel.
        double start = i * step, end = std::min((i + 1) * step, static_cast<double>(from));
        Span& span = spans[static_cast<size_t>(i)];
        span.first = static_cast<int>(start);
        for (int s = span.first; s < end; ++s) {
            double covered = std::min<double>(s + 1, end) - std::max<double>(s, start);
            span.weights.push_back(static_cast<float>(covered));
        }
    }
    return spans;
}
}  // namespace

PixelImage BoxFilter::Fit(PixelImage source, int maxSide) {
    int width = 0, height = 0;
    FittedSize(source.width, source.height, maxSide, width, height);
    if (width == source.width && height == source.height) return source;
    std::vector<Span> columns = Spans(source.width, width);
    std::vector<Span> rows = Spans(source.height, height);
    PixelImage out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // One output row at a time: the columns of the rows it covers are summed first.
    std::vector<float> line(static_cast<size_t>(source.width) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(line.begin(), line.end(), 0.0f);
        const Span& row = rows[static_cast<size_t>(y)];
        for (size_t r = 0; r < row.weights.size(); ++r) {
            const uint8_t* in = &source.rgba[static_cast<size_t>(row.first + static_cast<int>(r)) * source.width * 4];
            float w = row.weights[r];
            for (int x = 0; x < source.width; ++x, in += 4) {
                // Colour is summed multiplied by alpha, so a transparent pixel adds nothing to it.
                float a = in[3] * w;
                float* sum = &line[static_cast<size_t>(x) * 4];
                sum[0] += in[0] * a;
                sum[1] += in[1] * a;
                sum[2] += in[2] * a;
                sum[3] += a;
            }
        }
        float area = 0;
        for (float w : row.weights) area += w;
        uint8_t* o = &out.rgba[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x, o += 4) {
            const Span& column = columns[static_cast<size_t>(x)];
            float r = 0, g = 0, b = 0, a = 0, cover = 0;
            for (size_t c = 0; c < column.weights.size(); ++c) {
                const float* sum = &line[static_cast<size_t>(column.first + static_cast<int>(c)) * 4];
                float w = column.weights[c];
                r += sum[0] * w, g += sum[1] * w, b += sum[2] * w, a += sum[3] * w;
                cover += w;
            }
            // Now the whole covered area in source pixels, the divisor that turns summed alpha
            // into a mean.
            cover *= area;
            auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
            // Dividing by summed alpha undoes the earlier multiplication. An opaque red pixel and
            // a transparent one, weighted equally, give red 255 and alpha 127.5, rounded to 128.
            // With no alpha at all there is no colour to recover, so zeros are written.
            o[0] = a > 0 ? byte(r / a) : 0;
            o[1] = a > 0 ? byte(g / a) : 0;
            o[2] = a > 0 ? byte(b / a) : 0;
            o[3] = cover > 0 ? byte(a / cover) : 0;
        }
    }
    return out;
}
