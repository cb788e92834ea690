#pragma once
// A start-up scene holding the ad managers, with its own ad accounts and simulated networks, for the
// ad tests.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sim/AdSimulation.h"
#include "services/FirebaseManager.h"
#include "support/TestEngine.h"

namespace adtest {

inline constexpr const char* Accounts = R"({"ads": {
  "hopscotch": {"bannerId": "ban", "rectBannerId": "rect", "rewardedId": "rew", "appOpenId": "open",
            "interstitialIds": {"Custom": "cust", "High": "high", "Medium": "med", "Simple": "all"},
            "testDeviceIds": ["dev1"]},
  "satchel": {"sdkKey": "key", "interstitialId": "mint", "rewardedId": "mrew", "platformName": "Satchel"}}})";

// Full-screen adverts stay up one second; loads take 0.1 s.
inline nlohmann::json Network(bool fills, nlohmann::json units = nlohmann::json::object()) {
    units["*"] = {{"loadLatency", 0.1}, {"fill", fills ? 1.0 : 0.0}, {"showDuration", 1.0}, {"revenue", 0.0025},
                  {"networkName", "Satchel"}};
    return {{"initDelay", 0.1}, {"units", units}};
}
inline nlohmann::json Silent() { return {{"initSucceeds", false}}; }

inline std::string Scene(const std::string& extraChildren = "") {
    return R"({"nodes": [{"name": "Managers", "children": [
        {"name": "FirebaseManager", "components": [{"type": "FirebaseManager"}]},
        {"name": "AppOpenAdManager", "components": [{"type": "AppOpenAdManager"}]},
        {"name": "AdmobManager", "components": [{"type": "AdmobManager"}]},
        {"name": "AdsManager", "components": [{"type": "AdsManager"}]},
        {"name": "AdsCaller", "components": [{"type": "AdsCaller"}]})" +
           extraChildren + "]}]}";
}

// Starts the scene with the networks behaving as given, and waits until analytics reports.
inline bool StartAds(TestEngine& engine, const nlohmann::json& admob, const nlohmann::json& max,
                     const std::string& extraChildren = "", bool waitForAnalytics = true) {
    engine.WriteSceneTable({"Start"});
    engine.WriteContent("settings/ads.json", Accounts);
    engine.WriteContent("scenes/Start.json", Scene(extraChildren));
    AdSimulation::Of(engine.Get()).Configure({{"hopscotch", admob}, {"satchel", max}});
    if (!engine.Start()) return false;
    if (!waitForAnalytics) return true;
    // The analytics check answers at a drain of the main-thread queue. Only the posted answer is run:
    // no frames, so game time stays where the test expects it.
    for (int drain = 0; drain < 60 && !(FirebaseManager::Instance && FirebaseManager::Instance->IsInitialized()); ++drain)
        engine->MainThread().Drain();
    return FirebaseManager::Instance && FirebaseManager::Instance->IsInitialized();
}

inline std::vector<std::string> Lines(const TestEngine& engine) {
    std::vector<std::string> lines;
    for (const auto& entry : engine.LogEntries()) lines.push_back(entry.text);
    return lines;
}

// The log lines from `from` on that are one of `wanted`, in order.
inline std::vector<std::string> Only(const TestEngine& engine, const std::vector<std::string>& wanted, size_t from = 0) {
    std::vector<std::string> lines;
    auto all = Lines(engine);
    for (size_t i = from; i < all.size(); ++i) {
        for (const auto& w : wanted) {
            if (all[i] == w) lines.push_back(all[i]);
        }
    }
    return lines;
}

inline size_t Count(const TestEngine& engine, const std::string& text) {
    size_t count = 0;
    for (const auto& entry : engine.LogEntries()) count += entry.text == text;
    return count;
}

// Lines of a sink parsed as JSON, keeping only those whose `key` contains `part`.
inline std::vector<nlohmann::json> Sent(const TestEngine& engine, const std::string& sink, const std::string& part = "") {
    std::vector<nlohmann::json> sent;
    for (const auto& line : engine.ReadLines(sink)) {
        if (part.empty() || line.find(part) != std::string::npos) sent.push_back(nlohmann::json::parse(line));
    }
    return sent;
}

}  // namespace adtest
