#pragma once
// App analytics (events, user properties, session settings) as the game sees it.
#include <chrono>
#include <functional>
#include <string>
#include <variant>
#include <vector>

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};

const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, long long> value;
};

class AppAnalytics {
public:
    virtual ~AppAnalytics() = default;

    // Asynchronous: returns at once; `done` runs later on the main thread (never inside this call).
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;

    static constexpr const char* UserPropertySignUpMethod = "sign_up_method";
};
