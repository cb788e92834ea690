/*
 * Turns one authored JSON value into a CallArgument, picking the held type from the JSON kind.
 * Null resets the argument to its default; an array or object is reported as an error and leaves
 * `out` as it was.
 */
#include "platform/anim/CallArgument.h"

#include <nlohmann/json.hpp>

#include "platform/content/FieldCodec.h"

void FieldCodec<CallArgument>::Read(const AuthoredValue& authored, CallArgument& out, LoadContext& context) {
    const nlohmann::json& value = authored.json;
    if (value.is_null()) {
        out = CallArgument();
    } else if (value.is_boolean()) {
        out = CallArgument(value.get<bool>());
    } else if (value.is_number_integer()) {
        int number = 0;
        if (!JsonReader::ToInt(value, number)) return ReportNotInt(value, context);
        out = CallArgument(number);
    } else if (value.is_number()) {
        float number = 0;
        if (!JsonReader::ToFloat(value, number)) return ReportNotFloat(value, context);
        out = CallArgument(number);
    } else if (value.is_string()) {
        out = CallArgument(value.get<std::string>());
    } else {
        context.Error("expected null, true/false, a number or a string, got " + JsonKind(value));
    }
}
