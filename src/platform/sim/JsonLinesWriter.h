#pragma once
// Appends one JSON object per line to a file, flushing each line so a crash loses nothing.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

class JsonLinesWriter {
public:
    explicit JsonLinesWriter(std::filesystem::path file);

    void Append(const nlohmann::ordered_json& line);
    const std::filesystem::path& File() const { return _file; }

private:
    bool Open();

    std::filesystem::path _file;
    std::ofstream _stream;
    bool _failed = false;
};
