/*
 * Answers the app-analytics interface locally: events become JSON lines through the writer, while
 * user properties stay in memory and are not written with them. The two shorter LogEvent forms
 * funnel into the one that takes a parameter list, so the shape of a line is decided in one place.
 */
#include "platform/sim/FileAppAnalytics.h"

FileAppAnalytics::FileAppAnalytics(std::filesystem::path file, MainThreadQueue& mainThread,
                                   std::function<double()> gameTime, DependencyStatus checkResult)
    : _writer(std::move(file)), _mainThread(mainThread), _gameTime(std::move(gameTime)), _checkResult(checkResult) {}

void FileAppAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Answered at the next drain of the main-thread queue, a fixed frame, so seeded runs repeat; the
    // posted work captures no `this`, as it may run after this object is gone.
    _mainThread.Post([result = _checkResult, done = std::move(done)] {
        // An empty callback is accepted; the posted work then does nothing.
        if (done) done(result);
    });
}

void FileAppAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    _userProperties[name] = value;
}

std::string FileAppAnalytics::UserProperty(const std::string& name) const {
    auto found = _userProperties.find(name);
    return found == _userProperties.end() ? std::string() : found->second;
}

void FileAppAnalytics::LogEvent(const std::string& name) { LogEvent(name, std::vector<AnalyticsParameter>{}); }

void FileAppAnalytics::LogEvent(const std::string& name, const std::string& parameterName,
                                const std::string& parameterValue) {
    LogEvent(name, std::vector<AnalyticsParameter>{{parameterName, parameterValue}});
}

void FileAppAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json line;
    // Without a clock the time is 0. The ordered object keeps the keys in the order they are added
    // here.
    line["t"] = _gameTime ? _gameTime() : 0.0;
    line["event"] = name;
    // An event without parameters gets no "params" key rather than an empty object.
    if (!parameters.empty()) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (const auto& parameter : parameters) {
            // Visiting the variant stores the value under the JSON type that matches what it
            // holds. A repeated parameter name keeps the last value.
            std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
        }
        line["params"] = std::move(params);
    }
    _writer.Append(line);
}
