/*
 * Turns the JSON settings of the ad simulation into per-network values and, on request, into the
 * behaviour of one ad unit. Parse reads the network-level keys at once but keeps each network's
 * units as raw JSON, after a trial run that reports bad values. UnitSettings later merges that
 * JSON over the built-in defaults through the same ApplyUnit, this time without a log, so a
 * mistake is reported at load and then passed over quietly. Bad input never stops the parse: the
 * offending value is skipped and the rest still applies.
 */
#include "platform/sim/AdSimSettings.h"

#include "platform/base/Log.h"
#include "platform/content/JsonReader.h"
#include "platform/sim/AdSimulation.h"

using nlohmann::json;

namespace {

// With success word "loaded", "failed:3" gives {false, 3}, while "shown", "failed:" and a
// non-string are refused. The outcome is written only when the result is true.
bool ParseOutcome(const json& value, const char* successWord, AdSimSettings::Outcome& outcome) {
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    if (text == successWord) {
        outcome = {true, 0};
        return true;
    }
    const std::string failed = "failed:";
    if (text.rfind(failed, 0) != 0 || text.size() == failed.size()) return false;
    try {
        size_t used = 0;
        int code = std::stoi(text.substr(failed.size()), &used);
        // std::stoi stops at the first character that is not a digit, so "failed:3x" converts one
        // character of two and is refused here instead of passing as code 3.
        if (used != text.size() - failed.size()) return false;
        outcome = {false, code};
        return true;
    } catch (const std::exception&) {
        // std::stoi throws when there is no number at all or when it does not fit an int; both
        // count as a malformed entry.
        return false;
    }
}

// Longer waits than this would never end within a run; they are a typo, not a setting.
constexpr double MaxSeconds = 1e6;

bool IsSeconds(const json& value) {
    return value.is_number() && value.get<double>() >= 0 && value.get<double>() <= MaxSeconds;
}

// A null log makes this a no-op, which lets ApplyUnit use the same checks when it merges quietly.
void Complain(Log* log, const std::string& where, const std::string& key, const std::string& expected) {
    if (log) log->Error("Ad simulation settings " + where + ": \"" + key + "\" must be " + expected);
}

}  // namespace

AdSimSettings AdSimSettings::Parse(const json& input, Log& log) {
    AdSimSettings settings;
    if (input.is_string() && input.get<std::string>() == "none") {
        settings._noFill = true;
        return settings;
    }
    if (!input.is_object()) {
        // Null means nothing was configured and gives the defaults without a message; any other
        // non-object is reported.
        if (!input.is_null()) log.Error("Ad simulation settings must be an object or \"none\"; using the defaults");
        return settings;
    }
    if (auto mode = input.find("mode"); mode != input.end()) {
        if (*mode == "none") {
            settings._noFill = true;
        } else if (*mode != "normal") {
            Complain(&log, "", "mode", "\"none\" or \"normal\"");
        }
    }
    for (const char* name : {AdSimulation::MainNetworkName, AdSimulation::SecondNetworkName}) {
        auto it = input.find(name);
        if (it == input.end()) continue;
        const std::string where = std::string("\"") + name + "\"";
        if (!it->is_object()) {
            log.Error("Ad simulation settings " + where + " must be an object");
            continue;
        }
        // Creates the entry with its defaults, so keys left out below keep them.
        Network& network = settings._networks[name];
        if (auto v = it->find("initDelay"); v != it->end()) {
            if (IsSeconds(*v)) network.initDelay = v->get<double>();
            else Complain(&log, where, "initDelay", "a number of seconds");
        }
        if (auto v = it->find("initSucceeds"); v != it->end()) {
            if (v->is_boolean()) network.initSucceeds = v->get<bool>();
            else Complain(&log, where, "initSucceeds", "true or false");
        }
        if (auto v = it->find("units"); v != it->end()) {
            if (!v->is_object()) {
                Complain(&log, where, "units", "an object keyed by ad unit id");
                // The delay and success flag read above stay in force; units remains an empty
                // object.
                continue;
            }
            network.units = *v;
            // Checked once here so a bad value is reported at load, not at every request.
            for (auto& [id, unitJson] : v->items()) {
                // Discarded after the check. The real merge has to wait for UnitSettings, which
                // knows the network's own defaults and the "*" entry.
                Unit scratch;
                ApplyUnit(unitJson, scratch, where + " unit \"" + id + "\"", &log);
            }
        }
    }
    return settings;
}

// The reference points into this object's map or at the shared static defaults, so it must not
// outlive the settings object.
const AdSimSettings::Network& AdSimSettings::NetworkSettings(const std::string& network) const {
    static const Network defaults;
    auto it = _networks.find(network);
    return it == _networks.end() ? defaults : it->second;
}

AdSimSettings::Unit AdSimSettings::UnitSettings(const std::string& network, const std::string& adUnitId) const {
    Unit unit;
    if (network == AdSimulation::SecondNetworkName) unit.failCode = 204;  // each network's own "no fill" code
    const json& units = NetworkSettings(network).units;
    // Order decides precedence: with "*" {"fill": 0.5, "revenue": 0.01} and the unit's own
    // {"fill": 1}, the result is fill 1 and revenue 0.01.
    if (auto it = units.find("*"); it != units.end()) ApplyUnit(*it, unit, "", nullptr);
    if (adUnitId != "*") {
        if (auto it = units.find(adUnitId); it != units.end()) ApplyUnit(*it, unit, "", nullptr);
    }
    return unit;
}

// Overwrites only the fields whose keys are present and valid. A bad value therefore leaves what
// an earlier layer set: a fill of 2 over a "*" fill of 0.5 stays 0.5.
void AdSimSettings::ApplyUnit(const json& input, Unit& unit, const std::string& where, Log* log) {
    if (!input.is_object()) {
        if (log) log->Error("Ad simulation settings " + where + " must be an object");
        return;
    }
    for (auto& [key, value] : input.items()) {
        if (key == "loadLatency") {
            if (IsSeconds(value)) {
                // A single number is a range of zero width: 1.5 sets both ends to 1.5.
                unit.loadLatencyMin = unit.loadLatencyMax = value.get<double>();
            } else if (value.is_array() && value.size() == 2 && IsSeconds(value[0]) && IsSeconds(value[1]) &&
                       value[0].get<double>() <= value[1].get<double>()) {
                unit.loadLatencyMin = value[0].get<double>();
                unit.loadLatencyMax = value[1].get<double>();
            } else {
                Complain(log, where, key, "seconds or [min, max]");
            }
        } else if (key == "fill") {
            if (value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 1) unit.fill = value.get<double>();
            else Complain(log, where, key, "a probability from 0 to 1");
        } else if (key == "sequence" || key == "showSequence") {
            const char* word = key == "sequence" ? "loaded" : "shown";
            // Collected apart so that a list is taken whole or not at all: one bad entry leaves
            // the unit's previous list untouched. An accepted list replaces the earlier one and is
            // not appended to it.
            std::vector<Outcome> outcomes;
            bool good = value.is_array();
            if (good) {
                for (auto& entry : value) {
                    Outcome outcome;
                    if (!ParseOutcome(entry, word, outcome)) {
                        good = false;
                        break;
                    }
                    outcomes.push_back(outcome);
                }
            }
            if (good) (key == "sequence" ? unit.sequence : unit.showSequence) = std::move(outcomes);
            else Complain(log, where, key, std::string("a list of \"") + word + "\" or \"failed:N\"");
        } else if (key == "failCode") {
            if (!JsonReader::ToInt(value, unit.failCode)) Complain(log, where, key, "a whole number");
        } else if (key == "showDuration") {
            if (IsSeconds(value)) unit.showDuration = value.get<double>();
            else Complain(log, where, key, "a number of seconds");
        } else if (key == "revenue") {
            if (value.is_number() && value.get<double>() >= 0) unit.revenue = value.get<double>();
            else Complain(log, where, key, "a number of currency units");
        } else if (key == "currency" || key == "networkName" || key == "rewardType") {
            if (!value.is_string()) {
                Complain(log, where, key, "a string");
                continue;
            }
            std::string& field = key == "currency" ? unit.currency : key == "networkName" ? unit.networkName : unit.rewardType;
            field = value.get<std::string>();
        } else if (key == "rewardAmount") {
            if (!JsonReader::ToInt(value, unit.rewardAmount)) Complain(log, where, key, "a whole number");
        } else if (key == "clicks") {
            if (value.is_boolean()) unit.clicks = value.get<bool>();
            else Complain(log, where, key, "true or false");
        } else if (log) {
            log->Error("Ad simulation settings " + where + ": unknown key \"" + key + "\"");
        }
    }
}
