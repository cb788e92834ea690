#pragma once
// How the simulated ad networks behave, per network ("hopscotch", the main one; "satchel", the second) and per ad unit, read from
// JSON:
//
//   {"hopscotch": {"initDelay": 0.5, "initSucceeds": true,
//              "units": {"*": {"loadLatency": 1.0, "fill": 1.0, "showDuration": 5.0, "revenue": 0.0025},
//                        "<ad unit id>": {"sequence": ["failed:3", "loaded"]}}},
//    "satchel": {...}}
//   or "none" / {"mode": "none"}: every load fails as unfilled.
//
// Unit keys (a unit's own keys override "*", which overrides the built-in defaults):
//   loadLatency   seconds, or [min, max] drawn from the run's random source
//   fill          probability that a load fills (drawn only when strictly between 0 and 1)
//   sequence      outcomes of successive loads of the unit, "loaded" or "failed:N"; afterwards `fill` applies
//   showSequence  outcomes of successive shows, "shown" or "failed:N"; afterwards every show succeeds
//   failCode      error code of an unfilled load (3 on "hopscotch", 204 on "satchel" unless set)
//   showDuration  seconds a shown full-screen advert stays up (real time)
//   revenue       per impression, in currency units; currency
//   networkName   the serving network the second network reports
//   rewardType, rewardAmount; clicks (a shown advert reports one click)
// Bad values are logged and the default is kept.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class Log;

class AdSimSettings {
public:
    struct Outcome {
        bool success = true;
        int code = 0;
    };

    struct Unit {
        double loadLatencyMin = 1.0;
        double loadLatencyMax = 1.0;
        double fill = 1.0;
        std::vector<Outcome> sequence;
        std::vector<Outcome> showSequence;
        int failCode = 3;
        double showDuration = 5.0;
        double revenue = 0.0025;
        std::string currency = "USD";
        std::string networkName = "Simulated";
        std::string rewardType = "Reward";
        int rewardAmount = 1;
        bool clicks = false;
    };

    struct Network {
        double initDelay = 0.5;
        bool initSucceeds = true;
        nlohmann::json units = nlohmann::json::object();
    };

    // Built-in defaults: everything initialises and fills.
    AdSimSettings() = default;
    static AdSimSettings Parse(const nlohmann::json& json, Log& log);

    bool NoFill() const { return _noFill; }
    const Network& NetworkSettings(const std::string& network) const;
    // The behaviour of one ad unit of a network ("*" and the defaults filled in).
    Unit UnitSettings(const std::string& network, const std::string& adUnitId) const;

private:
    static void ApplyUnit(const nlohmann::json& json, Unit& unit, const std::string& where, Log* log);

    bool _noFill = false;
    std::map<std::string, Network> _networks;
};
