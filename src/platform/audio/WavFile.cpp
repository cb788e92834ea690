/*
 * Writes a 44-byte header and then the samples, using Put for the numbers.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {
// WAV numbers are little-endian, so the lowest byte goes first: 16 in two bytes is 10 00 in hex.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

bool WavFile::Write(const std::filesystem::path& path, const std::vector<float>& samples, int channels, int sampleRate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto data = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36.
    Put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    Put(out, static_cast<uint32_t>(sampleRate * channels * 2), 4);
    Put(out, static_cast<uint32_t>(channels * 2), 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, data, 4);
    for (float sample : samples) {
        // Clamping first keeps loud samples from wrapping round; 2.0 becomes 32767.
        auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<uint16_t>(value), 2);
    }
    // Flushing here lets a late write error still reach the caller.
    return static_cast<bool>(out.flush());
}
