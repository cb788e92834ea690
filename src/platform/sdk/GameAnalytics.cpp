/*
 * Maps each analytics enum to fixed text through one switch per enum. The switches have no default
 * branch, so a compiler can warn when a new enumerator lacks its case.
 */
#include "platform/sdk/GameAnalytics.h"

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value outside the enumerators, such as a cast integer; the first
    // enumerator's name stands in.
    return "Start";
}

const char* AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Show: return "Show";
        case AdAction::FailedShow: return "FailedShow";
        case AdAction::RewardReceived: return "RewardReceived";
    }
    return "Show";
}

const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::Interstitial: return "Interstitial";
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::Playable: return "Playable";
    }
    return "Interstitial";
}

const char* ErrorSeverityName(ErrorSeverity severity) {
    switch (severity) {
        case ErrorSeverity::Debug: return "Debug";
        case ErrorSeverity::Info: return "Info";
    }
    return "Debug";
}
