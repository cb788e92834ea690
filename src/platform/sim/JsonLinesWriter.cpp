#include "platform/sim/JsonLinesWriter.h"

#include <system_error>

#include "platform/base/Log.h"

JsonLinesWriter::JsonLinesWriter(std::filesystem::path file) : _file(std::move(file)) {}

bool JsonLinesWriter::Open() {
    if (_stream.is_open()) return true;
    std::error_code error;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
    _stream.open(_file, std::ios::out | std::ios::app);
    return _stream.is_open();
}

void JsonLinesWriter::Append(const nlohmann::ordered_json& line) {
    if (!Open()) {
        // Report once; a missing log file must not flood the log every frame.
        if (!_failed) Debug::LogError("cannot open '" + _file.string() + "' for writing");
        _failed = true;
        return;
    }
    // Replace bad UTF-8 rather than throw: event text can come from anywhere.
    _stream << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    _stream.flush();
    if (!_stream) {
        if (!_failed) Debug::LogError("cannot write to '" + _file.string() + "'");
        _failed = true;
        _stream.close();
        _stream.clear();
        return;
    }
    _failed = false;
}
