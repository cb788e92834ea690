/*
 * Writes each game-analytics call as one JSON line. Line builds the common start, and the calling
 * method adds its own fields and hands the result to the writer. Enum values pass through the name
 * functions, so the file does not depend on their numeric order.
 */
#include "platform/sim/FileGameAnalytics.h"

FileGameAnalytics::FileGameAnalytics(std::filesystem::path file, std::function<double()> gameTime)
    : _writer(std::move(file)), _gameTime(std::move(gameTime)) {}

// "t" and "kind" lead the line because the ordered object keeps insertion order. With an empty
// clock the time is 0.
nlohmann::ordered_json FileGameAnalytics::Line(const char* kind) const {
    nlohmann::ordered_json line;
    line["t"] = _gameTime ? _gameTime() : 0.0;
    line["kind"] = kind;
    return line;
}

void FileGameAnalytics::Initialize() {
    _initialized = true;
    _writer.Append(Line("initialize"));
}

void FileGameAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression) {
    auto line = Line("progression");
    line["status"] = ProgressionStatusName(status);
    line["progression"] = progression;
    _writer.Append(line);
}

void FileGameAnalytics::NewAdEvent(AdAction action, AdType type, const std::string& sdkName,
                                   const std::string& placement) {
    auto line = Line("ad");
    line["action"] = AdActionName(action);
    line["type"] = AdTypeName(type);
    line["sdk"] = sdkName;
    line["placement"] = placement;
    _writer.Append(line);
}

void FileGameAnalytics::NewErrorEvent(ErrorSeverity severity, const std::string& message) {
    auto line = Line("error");
    line["severity"] = ErrorSeverityName(severity);
    line["message"] = message;
    _writer.Append(line);
}
