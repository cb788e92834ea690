/*
 * Fills a WebLimits from the settings by walking the Ranges table, where each row pairs a key with
 * the member it sets.
 */
#include "platform/net/WebSettings.h"

#include <sstream>

WebLimits WebSettings::Read(const nlohmann::json& settings, std::vector<std::string>& errors) {
    WebLimits limits;
    for (const Range& range : Ranges) {
        auto it = settings.find(range.key);
        if (it == settings.end()) continue;
        double value = it->is_number() ? it->get<double>() : 0;
        // With a least of 0.1, a value of 0.05 fails here, so the member keeps its default and the
        // error line quotes it.
        if (it->is_number() && value >= range.least && value <= range.most) {
            limits.*range.field = value;
            continue;
        }
        std::ostringstream line;
        line << "settings: \"" << range.key << "\" is " << it->dump() << "; it must be a number from " << range.least
             << " to " << range.most << " (seconds); " << limits.*range.field << " is used";
        errors.push_back(line.str());
    }
    return limits;
}
