/*
 * Declares game analytics whose calls all go through one private line builder into one writer, so
 * the file holds them in call order.
 */
#pragma once
// Game analytics written as JSON lines to a file, for desktop runs and tests.
#include <filesystem>
#include <functional>

#include "platform/sdk/GameAnalytics.h"
#include "platform/sim/JsonLinesWriter.h"

class FileGameAnalytics : public GameAnalytics {
public:
    FileGameAnalytics(std::filesystem::path file, std::function<double()> gameTime);

    void Initialize() override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression) override;
    void NewAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement) override;
    void NewErrorEvent(ErrorSeverity severity, const std::string& message) override;
    bool IsInitialized() const override { return _initialized; }

private:
    // Returns only the shared fields; nothing reaches the file until the caller appends the line.
    nlohmann::ordered_json Line(const char* kind) const;

    JsonLinesWriter _writer;
    // May be empty, and is asked anew for each line.
    std::function<double()> _gameTime;
    bool _initialized = false;
};
