#pragma once
// The debug log: plain lines with a level, kept in order and handed to every sink.
// Owned by the Engine; `Debug` is the short way game code writes to the live engine's log.
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Log, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Log;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    int AddSink(Sink sink);
    void RemoveSink(int id);

    void Write(LogLevel level, std::string_view text);
    void Message(std::string_view text) { Write(LogLevel::Log, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // The most recent entries, oldest first (bounded), for overlays and tests.
    std::vector<LogEntry> Recent() const;
    int ErrorCount() const { return _errorCount; }

    // "error: ", "warning: " or nothing, then the text.
    static std::string Format(const LogEntry& entry);

    // The log Debug writes to: the running engine's, set while that engine lives.
    static Log* Live();
    static void SetLive(Log* log);

private:
    static constexpr size_t MaxRecent = 2000;
    mutable std::mutex _mutex;
    std::vector<std::pair<int, Sink>> _sinks;
    std::deque<LogEntry> _recent;
    int _nextSinkId = 1;
    int _errorCount = 0;
};

// Writes to the log of the engine that is running; to standard error when none is.
class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // Python-style boolean words the game's log lines use.
    static const char* BoolText(bool value) { return value ? "True" : "False"; }
};
