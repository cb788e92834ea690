/*
 * Declares app analytics that need no network: events go to a file, and the rest is kept in
 * members that a test can read back. The collection flag and the session timeout are such records
 * and do not alter what LogEvent writes.
 */
#pragma once
// App analytics written as JSON lines to a file, for desktop runs and tests.
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/sdk/AppAnalytics.h"
#include "platform/sim/JsonLinesWriter.h"

class FileAppAnalytics : public AppAnalytics {
public:
    FileAppAnalytics(std::filesystem::path file, MainThreadQueue& mainThread, std::function<double()> gameTime,
                     DependencyStatus checkResult = DependencyStatus::Available);
    // The writer owns an open stream, and two copies would append to the same file.
    FileAppAnalytics(const FileAppAnalytics&) = delete;
    FileAppAnalytics& operator=(const FileAppAnalytics&) = delete;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override { _collectionEnabled = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetSessionTimeout(std::chrono::seconds timeout) override { _sessionTimeout = timeout; }
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    bool CollectionEnabled() const { return _collectionEnabled; }
    // Empty when the property was never set.
    std::string UserProperty(const std::string& name) const;
    std::chrono::seconds SessionTimeout() const { return _sessionTimeout; }

private:
    JsonLinesWriter _writer;
    // Held by reference, so the queue has to outlive any call to CheckAndFixDependencies.
    MainThreadQueue& _mainThread;
    // Gives the "t" of each line; may be empty.
    std::function<double()> _gameTime;
    // Fixed at construction, so a test can have the dependency check report any status it wants to
    // exercise.
    DependencyStatus _checkResult;
    bool _collectionEnabled = true;
    std::map<std::string, std::string> _userProperties;
    // 1800 seconds is half an hour, in force until SetSessionTimeout replaces it.
    std::chrono::seconds _sessionTimeout{1800};
};
