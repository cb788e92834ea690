/*
 * Turns an authored JSON string into a wrap mode; the match is exact, so "loop" is refused.
 */
#include "platform/timeline/TimelineWrapMode.h"

#include <nlohmann/json.hpp>

#include "platform/content/FieldCodec.h"

void FieldCodec<TimelineWrapMode>::Read(const AuthoredValue& authored, TimelineWrapMode& out, LoadContext& context) {
    const nlohmann::json& value = authored.json;
    // The type is tested first because get<std::string>() throws on a value that is not a string.
    std::string name = value.is_string() ? value.get<std::string>() : std::string();
    if (name == "None") {
        out = TimelineWrapMode::None;
    } else if (name == "Hold") {
        out = TimelineWrapMode::Hold;
    } else if (name == "Loop") {
        out = TimelineWrapMode::Loop;
    } else {
        // Reports through the load context and leaves `out` unchanged, so the caller's earlier
        // value stands.
        context.Error("expected \"None\", \"Hold\" or \"Loop\", got " +
                      (value.is_string() ? "'" + name + "'" : JsonKind(value)));
    }
}
