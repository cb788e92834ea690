#pragma once
// Starts the app-analytics service once and reports the game's parameterless app-analytics events.
// Until the service's dependency check has answered "Available", reported events are dropped, not
// queued; an unavailable service is logged once and reporting stays off for the run.
#include <string>

#include "platform/engine/InstanceSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/sdk/AppAnalytics.h"

class FirebaseManager : public Component {
public:
    static constexpr InstanceSlot<FirebaseManager, SecondInstance::Ignored> Instance{};

    void ReportEvent(const std::string& eventName);
    void ReportEvent(const std::string& eventName, const std::string& parameterName,
                     const std::string& parameterValue);
    bool IsInitialized() const { return _firebaseInitialized; }

    void OnCreated() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<FirebaseManager>& type);

private:
    void OnDependenciesChecked(DependencyStatus status);

    DependencyStatus _dependencyStatus = DependencyStatus::UnavailableOther;
    bool _firebaseInitialized = false;
};
