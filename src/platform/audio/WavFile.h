#pragma once
// Writes interleaved float samples as a 16-bit PCM WAV file (for renders of the mix).
#include <filesystem>
#include <vector>

class WavFile {
public:
    static bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int channels, int sampleRate);
};
