/*
 * Keeps one temporary folder per process and writes fuzz inputs into it. The folder is made on the
 * first call that needs it and deleted with the other statics at exit.
 */
#include "support/FuzzScratch.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {
struct Scratch {
    fs::path folder;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "recess-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the pattern must be a writable string.
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};
}  // namespace

const fs::path& FuzzScratch::Folder() {
    static Scratch scratch;
    return scratch.folder;
}

fs::path FuzzScratch::Write(const fs::path& relative, const uint8_t* data, size_t size) {
    fs::path file = Folder() / relative;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The stream closes on return, so the caller finds the bytes on disk.
    return file;
}
