/*
 * Runs the analytics start-up in two steps: OnCreated asks for the dependency check, and
 * OnDependenciesChecked configures the service when the answer comes. _firebaseInitialized is the
 * gate between them and both ReportEvent overloads.
 */
#include "services/FirebaseManager.h"

#include <chrono>

#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"

void FirebaseManager::OnCreated() {
    // A component that does not become the working instance stops here, so it neither persists its
    // node nor starts another check.
    if (!Instance.Activate(this)) return;
    GetEngine().Scenes().MakePersistent(&Node());
    // The answer arrives on the main thread later; by then this component may be gone.
    Ref<FirebaseManager> self(this);
    GetEngine().AppAnalyticsService().CheckAndFixDependencies([self](DependencyStatus status) {
        if (FirebaseManager* manager = self.Get()) manager->OnDependenciesChecked(status);
    });
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
    _dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") + DependencyStatusName(status));
        return;
    }
    AppAnalytics& analytics = GetEngine().AppAnalyticsService();
    Debug::Log("Enabling data collection.");
    analytics.SetCollectionEnabled(true);
    Debug::Log("Set user properties.");
    analytics.SetUserProperty(AppAnalytics::UserPropertySignUpMethod, "Google");
    analytics.SetSessionTimeout(std::chrono::minutes(30));
    // Raised last, so no event passes ReportEvent before collection, the user property and the
    // session timeout are set.
    _firebaseInitialized = true;
}

void FirebaseManager::ReportEvent(const std::string& eventName) {
    // Logged before the gate, so a dropped event still leaves a line, starting with the flag's
    // value.
    Debug::Log(std::string(Debug::BoolText(_firebaseInitialized)) + " " + eventName);
    if (_firebaseInitialized) GetEngine().AppAnalyticsService().LogEvent(eventName);
}

void FirebaseManager::ReportEvent(const std::string& eventName, const std::string& parameterName,
                                  const std::string& parameterValue) {
    if (_firebaseInitialized) GetEngine().AppAnalyticsService().LogEvent(eventName, parameterName, parameterValue);
}

void FirebaseManager::OnDestroyed() {
    Instance.Release(this);
}

void FirebaseManager::Describe(TypeBuilder<FirebaseManager>& type) {
    // The cast picks the one-argument overload, since the bare name would be ambiguous.
    type.Op("ReportEvent", static_cast<void (FirebaseManager::*)(const std::string&)>(&FirebaseManager::ReportEvent));
}
