/*
 * Turns an authored JSON string into a track kind by exact, case-sensitive match.
 */
#include "platform/timeline/TimelineTrackKind.h"

#include <nlohmann/json.hpp>

#include "platform/content/FieldCodec.h"

void FieldCodec<TimelineTrackKind>::Read(const AuthoredValue& authored, TimelineTrackKind& out, LoadContext& context) {
    const nlohmann::json& value = authored.json;
    // A value that is not a string becomes an empty name, which matches no branch and ends in the
    // error.
    std::string name = value.is_string() ? value.get<std::string>() : std::string();
    if (name == "Activation") {
        out = TimelineTrackKind::Activation;
    } else if (name == "Animation") {
        out = TimelineTrackKind::Animation;
    } else if (name == "Signal") {
        out = TimelineTrackKind::Signal;
    } else {
        // `out` keeps the value it came with; the message quotes a wrong string but gives only the
        // JSON kind of other values.
        context.Error("expected \"Activation\", \"Animation\" or \"Signal\", got " +
                      (value.is_string() ? "'" + name + "'" : JsonKind(value)));
    }
}
