#pragma once
// A scratch folder for one fuzz process, removed when the process ends.
#include <cstddef>
#include <cstdint>
#include <filesystem>

class FuzzScratch {
public:
    static const std::filesystem::path& Folder();
    // Writes the bytes to Folder()/relative, making its folders.
    static std::filesystem::path Write(const std::filesystem::path& relative, const uint8_t* data, size_t size);
};
