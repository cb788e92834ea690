#pragma once
// The simulated second ad network (see AdSimulation for timing and the settings it follows).
// Needs an SDK key before it initialises; loads before initialisation fail with
// ErrorNotInitialized; a second load of a unit while one is under way is ignored; a shown advert
// leaves its unit not ready until the next load.
#include <map>
#include <string>

#include "platform/sdk/SecondAdNetwork.h"

class AdSimulation;

class SimSecondAdNetwork : public SecondAdNetwork {
public:
    explicit SimSecondAdNetwork(AdSimulation& simulation) : _simulation(simulation) {}

    void SetSdkKey(const std::string& sdkKey) override { _sdkKey = sdkKey; }
    const std::string& SdkKey() const { return _sdkKey; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }

    void LoadInterstitial(const std::string& adUnitId) override { Load(Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(Interstitial, adUnitId); }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "") override {
        Show(Interstitial, adUnitId, placement);
    }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return IsReady(Rewarded, adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "") override {
        Show(Rewarded, adUnitId, placement);
    }

private:
    enum Format { Interstitial, Rewarded };
    struct UnitState {
        bool ready = false;
        bool loading = false;
    };

    void Load(Format format, const std::string& adUnitId);
    bool IsReady(Format format, const std::string& adUnitId) const;
    void Show(Format format, const std::string& adUnitId, const std::string& placement);
    void Open(Format format, const std::string& adUnitId, const std::string& placement);
    SecondAdInfo Info(Format format, const std::string& adUnitId, const std::string& placement) const;

    AdSimulation& _simulation;
    std::string _sdkKey;
    bool _initialized = false;
    bool _initializing = false;
    std::map<std::string, UnitState> _units[2];
};
