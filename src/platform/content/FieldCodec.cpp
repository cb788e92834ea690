/*
 * Turns authored JSON values into colours, curves and records of registered types, and words the
 * errors for values that do not fit. Problems are reported through the LoadContext. Colours and
 * curves gather their numbers through ReadFloats into a local buffer, so a bad number leaves the
 * target as it was. Records are filled in place instead, key by key, with a TypeInfo that must be
 * found first, which is the job of FindRecordType.
 */
#include "platform/content/FieldCodec.h"


std::string JsonKind(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a number";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        default: return "an unknown value";
    }
}

// Called once a conversion has failed, to tell a wrong range from a wrong kind: a whole number
// such as 99999999999 is out of range, while 2.5 gives "expected an integer, got a number".
void ReportNotInt(const nlohmann::json& value, LoadContext& context) {
    if (value.is_number_integer()) return context.Error("integer out of range: " + value.dump());
    context.Error("expected an integer, got " + JsonKind(value));
}

void ReportNotFloat(const nlohmann::json& value, LoadContext& context) {
    if (value.is_number()) return context.Error("number out of range: " + value.dump());
    context.Error("expected a number, got " + JsonKind(value));
}

// Needs room for `count` floats in `out`. On false the error is already reported, and elements
// before the bad one may have been written.
bool ReadFloats(const nlohmann::json& value, float* out, size_t count, LoadContext& context) {
    if (!value.is_array() || value.size() != count) {
        context.Error("expected an array of " + std::to_string(count) + " numbers, got " + JsonKind(value));
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) {
            context.Error("expected numbers, got " + JsonKind(value[i]));
            return false;
        }
        if (!JsonReader::ToFloat(value[i], out[i])) {
            ReportNotFloat(value[i], context);
            return false;
        }
    }
    return true;
}

void FieldCodec<Color>::Read(const AuthoredValue& authored, Color& out, LoadContext& context) {
    const nlohmann::json& value = authored.json;
    if (value.is_string()) {
        if (!Color::TryParseHex(value.get<std::string>(), out)) context.Error("expected a colour \"#RRGGBB(AA)\"");
        return;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha is preset to 1, so [1, 0, 0] becomes opaque red (1, 0, 0, 1).
        float v[4] = {0, 0, 0, 1};
        if (ReadFloats(value, v, value.size(), context)) out = Color{v[0], v[1], v[2], v[3]};
        return;
    }
    context.Error("expected a colour, got " + JsonKind(value));
}

// Null means the error is already reported; check for it before ReadRecord, which dereferences the
// type.
const TypeInfo* FindRecordType(std::type_index type, LoadContext& context) {
    const TypeInfo* info = context.FindType(type);
    if (!info) context.Error("this field's type is not registered");
    return info;
}

void ReadRecord(const TypeInfo* type, void* record, const nlohmann::json& value, LoadContext& context) {
    if (!value.is_object()) return context.Error("expected an object (" + type->name + "), got " + JsonKind(value));
    // Keeps the outer path, since context.field is rewritten for each key: under "stats", key "hp"
    // reports as "stats.hp". It is put back after the loop for the caller's later errors.
    std::string field = context.field;
    for (auto& [key, item] : value.items()) {
        context.field = field + "." + key;
        const FieldInfo* info = type->FindField(key);
        if (!info) {
            context.Error("unknown field '" + key + "' of " + type->name);
            // An unknown key costs one error, and the remaining keys still load.
            continue;
        }
        info->load(record, AuthoredValue{item}, context);
    }
    context.field = field;
}

void FieldCodec<AnimationCurve>::Read(const AuthoredValue& authored, AnimationCurve& out, LoadContext& context) {
    const nlohmann::json& value = authored.json;
    if (!value.is_array()) return context.Error("expected a list of keys, got " + JsonKind(value));
    std::vector<Keyframe> keys;
    for (const auto& key : value) {
        if (!key.is_array() || (key.size() != 2 && key.size() != 4))
            return context.Error("a curve key is [time, value] or [time, value, inTangent, outTangent]");
        // Tangents default to 0, so [0.5, 2] becomes the key (0.5, 2, 0, 0).
        float v[4] = {0, 0, 0, 0};
        if (!ReadFloats(key, v, key.size(), context)) return;
        keys.emplace_back(v[0], v[1], v[2], v[3]);
    }
    // Assigned only after every key has been read; one bad key leaves the previous curve, and an
    // empty list gives a curve built from no keys.
    out = AnimationCurve(std::move(keys));
}
