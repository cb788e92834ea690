/*
 * Stores each entry in a bounded history and passes it to the sinks, with one mutex guarding both
 * lists. Debug's calls go through WriteToLive, which picks the live log or standard error.
 */
#include "platform/base/Log.h"

#include <cstdio>

int Log::AddSink(Sink sink) {
    std::lock_guard lock(_mutex);
    _sinks.emplace_back(_nextSinkId, std::move(sink));
    // Ids count up and are not reused, so an old id cannot remove a newer sink.
    return _nextSinkId++;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::Write(LogLevel level, std::string_view text) {
    LogEntry entry{level, std::string(text)};
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(_mutex);
        if (level == LogLevel::Error) ++_errorCount;
        _recent.push_back(entry);
        if (_recent.size() > MaxRecent) _recent.pop_front();
        // The sinks are copied and called after the lock is released, so a sink may add or remove
        // sinks without locking the mutex twice. One removed meanwhile still gets this entry.
        for (auto& [id, sink] : _sinks) sinks.push_back(sink);
    }
    for (auto& sink : sinks) sink(entry);
}

std::vector<LogEntry> Log::Recent() const {
    std::lock_guard lock(_mutex);
    return {_recent.begin(), _recent.end()};
}

std::string Log::Format(const LogEntry& entry) {
    switch (entry.level) {
        case LogLevel::Error: return "error: " + entry.text;
        case LogLevel::Warning: return "warning: " + entry.text;
        case LogLevel::Log: break;
    }
    return entry.text;
}

namespace {
Log* s_live = nullptr;

void WriteToLive(LogLevel level, std::string_view text) {
    if (Log* live = Log::Live()) {
        live->Write(level, text);
        return;
    }
    // Without a live log the line is not kept anywhere.
    std::string line = Log::Format(LogEntry{level, std::string(text)});
    std::fprintf(stderr, "%s\n", line.c_str());
}
}  // namespace

Log* Log::Live() { return s_live; }
void Log::SetLive(Log* log) { s_live = log; }

void Debug::Log(std::string_view text) { WriteToLive(LogLevel::Log, text); }
void Debug::LogWarning(std::string_view text) { WriteToLive(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { WriteToLive(LogLevel::Error, text); }
