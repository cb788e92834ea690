/*
 * Defines the labels an analytics event carries, functions that give them as text, and the
 * abstract interface through which events are sent, so callers depend on no particular backend.
 */
#pragma once
// Game-design analytics: level progression, ad outcomes and reported errors.
#include <string>

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Show, FailedShow, RewardReceived };
enum class AdType { Interstitial, RewardedVideo, Playable };
enum class ErrorSeverity { Debug, Info };

const char* ProgressionStatusName(ProgressionStatus status);
const char* AdActionName(AdAction action);
const char* AdTypeName(AdType type);
const char* ErrorSeverityName(ErrorSeverity severity);

class GameAnalytics {
public:
    // Virtual so that deleting an implementation through a GameAnalytics pointer runs its own
    // destructor.
    virtual ~GameAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void NewAdEvent(AdAction action, AdType type, const std::string& sdkName,
                            const std::string& placement) = 0;
    virtual void NewErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
    virtual bool IsInitialized() const = 0;
};
