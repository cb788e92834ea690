/*
 * Turns parsed JSON into C++ values, with the codec picked at compile time from the type of the
 * field. ReadValue is the entry; the primary template takes enums and registered records, and the
 * specializations take scalars, math types, containers and references. Containers call the codec
 * of their element type, so nested types need no code of their own. One LoadContext runs through
 * the whole read: it carries the field name used in messages and queues the lookups of references.
 * Because of that queue, a field must stay at its address until the deferred work has run.
 */
#pragma once
// Reading authored values into typed fields. Every reader reports a mistyped value through the
// context and leaves the field as it was. A file that describes fields (TypeBuilder::Field) includes
// this header; a type with a reader of its own declares FieldCodec<T>::Read beside it, on an
// AuthoredValue, and defines it in its own .cpp.
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/AuthoredValue.h"
#include "platform/content/DataAsset.h"
#include "platform/content/JsonReader.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

// Plain records (registered with Registry::Record) read field by field.
void ReadRecord(const TypeInfo* type, void* record, const nlohmann::json& value, LoadContext& context);
// The result can be null; the record is then left unread.
const TypeInfo* FindRecordType(std::type_index type, LoadContext& context);
std::string JsonKind(const nlohmann::json& value);
// Reports why `value` is no int / no float.
void ReportNotInt(const nlohmann::json& value, LoadContext& context);
void ReportNotFloat(const nlohmann::json& value, LoadContext& context);

// T is deduced from `out`, so the field's type alone picks the codec, and callers pass plain JSON
// instead of building an AuthoredValue.
template <class T>
void ReadValue(const nlohmann::json& value, T& out, LoadContext& context) {
    FieldCodec<T>::Read(AuthoredValue{value}, out, context);
}

template <class T>
struct FieldCodec {
    static void Read(const AuthoredValue& authored, T& out, LoadContext& context) {
        const nlohmann::json& value = authored.json;
        if constexpr (std::is_enum_v<T>) {
            // An enum whose header offers EnumNames(T) (its values 0, 1, ... in order) also reads by name.
            if constexpr (requires { EnumNames(T{}); }) {
                // A string is settled in this block, by a match or by an error; only other kinds
                // of value go on to the number path.
                if (value.is_string()) {
                    const auto names = EnumNames(T{});
                    std::string known;
                    // The position in the list is the enum's value: with the names Low, Mid, High
                    // the text "High" gives 2. The names passed on the way are collected, so a
                    // miss can list them all.
                    for (size_t i = 0; i < names.size(); ++i) {
                        if (names[i] == value.get<std::string>()) {
                            out = static_cast<T>(i);
                            return;
                        }
                        known += (i ? ", " : "") + std::string(names[i]);
                    }
                    return context.Error("'" + value.get<std::string>() + "' is not one of " + known);
                }
            }
            int number = 0;
            if (!JsonReader::ToInt(value, number)) return ReportNotInt(value, context);
            out = static_cast<T>(number);
        } else {
            const TypeInfo* type = FindRecordType(typeid(T), context);
            if (type) ReadRecord(type, &out, value, context);
        }
    }
};

template <>
struct FieldCodec<bool> {
    static void Read(const AuthoredValue& authored, bool& out, LoadContext& context) {
        const nlohmann::json& value = authored.json;
        // Nothing is converted: 0, 1 and "true" are reported as well.
        if (!value.is_boolean()) return context.Error("expected true or false, got " + JsonKind(value));
        out = value.get<bool>();
    }
};

template <>
struct FieldCodec<int> {
    static void Read(const AuthoredValue& authored, int& out, LoadContext& context) {
        const nlohmann::json& value = authored.json;
        // ToInt goes by the kind of JSON number, so 3 is read while 3.0, which parses as a float,
        // is reported.
        if (!JsonReader::ToInt(value, out)) ReportNotInt(value, context);
    }
};

template <>
struct FieldCodec<float> {
    static void Read(const AuthoredValue& authored, float& out, LoadContext& context) {
        const nlohmann::json& value = authored.json;
        // A finite number too large for a float, such as 1e39, is reported instead of turning into
        // infinity.
        if (!JsonReader::ToFloat(value, out)) ReportNotFloat(value, context);
    }
};

template <>
struct FieldCodec<double> {
    static void Read(const AuthoredValue& authored, double& out, LoadContext& context) {
        const nlohmann::json& value = authored.json;
        if (!value.is_number()) return context.Error("expected a number, got " + JsonKind(value));
        out = value.get<double>();
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const AuthoredValue& authored, std::string& out, LoadContext& context) {
        const nlohmann::json& value = authored.json;
        if (!value.is_string()) return context.Error("expected a string, got " + JsonKind(value));
        out = value.get<std::string>();
    }
};

bool ReadFloats(const nlohmann::json& value, float* out, size_t count, LoadContext& context);

template <>
struct FieldCodec<Vector2> {
    static void Read(const AuthoredValue& authored, Vector2& out, LoadContext& context) {
        const nlohmann::json& value = authored.json;
        // Read into a local first, so that a bad second number cannot leave `out` with a new x and
        // an old y.
        float v[2];
        if (ReadFloats(value, v, 2, context)) out = Vector2{v[0], v[1]};
    }
};

template <>
struct FieldCodec<Vector3> {
    static void Read(const AuthoredValue& authored, Vector3& out, LoadContext& context) {
        const nlohmann::json& value = authored.json;
        float v[3];
        if (ReadFloats(value, v, 3, context)) out = Vector3{v[0], v[1], v[2]};
    }
};

// Rotations are authored as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
    static void Read(const AuthoredValue& authored, Quaternion& out, LoadContext& context) {
        const nlohmann::json& value = authored.json;
        float v[3];
        // The quaternion is built only once all three angles are in; [0, 90, 0] reaches Euler as
        // the vector (0, 90, 0).
        if (ReadFloats(value, v, 3, context)) out = Quaternion::Euler(Vector3{v[0], v[1], v[2]});
    }
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <>
struct FieldCodec<Color> {
    static void Read(const AuthoredValue& authored, Color& out, LoadContext& context);
};

// A list of keys, each [time, value] or [time, value, inTangent, outTangent].
template <>
struct FieldCodec<AnimationCurve> {
    static void Read(const AuthoredValue& authored, AnimationCurve& out, LoadContext& context);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const AuthoredValue& authored, std::vector<T>& out, LoadContext& context) {
        const nlohmann::json& value = authored.json;
        if (!value.is_array()) return context.Error("expected an array, got " + JsonKind(value));
        // Sized first: deferred references keep pointing at their element.
        out.clear();
        // The codec for Ref keeps the address of out[i], and growing the vector later would move
        // the elements away from it. After the clear, an element that fails to read holds its
        // default, not an older value from the same index.
        out.resize(value.size());
        // Elements report under their own name: "points" becomes "points[2]", and a nested array
        // "points[2][0]". The names are built from this copy because context.field is overwritten
        // on each turn.
        std::string field = context.field;
        for (size_t i = 0; i < value.size(); ++i) {
            context.field = field + "[" + std::to_string(i) + "]";
            FieldCodec<T>::Read(AuthoredValue{value[i]}, out[i], context);
        }
        // Put back so that whatever is reported next is not blamed on the last element.
        context.field = field;
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static void Read(const AuthoredValue& authored, std::array<T, N>& out, LoadContext& context) {
        const nlohmann::json& value = authored.json;
        // The length has to match exactly; otherwise no element is touched.
        if (!value.is_array() || value.size() != N)
            return context.Error("expected an array of " + std::to_string(N) + ", got " + JsonKind(value));
        std::string field = context.field;
        for (size_t i = 0; i < N; ++i) {
            context.field = field + "[" + std::to_string(i) + "]";
            // Elements are not reset beforehand, so one whose codec rejects its value keeps what
            // it had.
            FieldCodec<T>::Read(AuthoredValue{value[i]}, out[i], context);
        }
        context.field = field;
    }
};

// References: a node by path, a component by the path of its node, an asset by id. null is allowed.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const AuthoredValue& authored, Ref<T>& out, LoadContext& context) {
        const nlohmann::json& value = authored.json;
        if (value.is_null()) {
            out = nullptr;
            return;
        }
        if (!value.is_string()) return context.Error("expected a reference (string), got " + JsonKind(value));
        std::string text = value.get<std::string>();
        // Taken now, because context.field will have moved on by the time the deferred lookup
        // reports anything.
        std::string where = context.Where();
        // T must be a complete type here, or its base class cannot be tested; a forward
        // declaration is not enough.
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            // `out` and `context` are held by reference and have to outlive the queued work; the
            // text and the location are copied, since these locals end with this call.
            context.Defer([&out, text, where, &context] {
                DataAsset* asset = context.FindAsset(text);
                if (!asset) return context.Report(where, "no asset with the id '" + text + "'");
                // The id and the type are checked apart, so an unknown id and an asset of another
                // type give different errors. Both leave the reference as it was.
                T* typed = dynamic_cast<T*>(asset);
                if (!typed) return context.Report(where, "asset '" + text + "' is not of the expected type");
                out = typed;
            });
        } else {
            // Captured now for the same reason as `where`: the path is resolved later, when
            // another node may be the current one.
            SceneNode* from = context.CurrentNode();
            context.Defer([&out, text, where, from, &context] {
                // Such a path ends here with neither a lookup nor an error, and the reference
                // keeps its earlier value.
                if (context.Unverifiable(text)) return;
                SceneNode* node = context.ResolveNode(text, from);
                if (!node) return context.Report(where, "no node at '" + text + "'");
                if constexpr (std::is_same_v<T, SceneNode>) {
                    out = node;
                } else {
                    // T alone selects the component, so a node that lacks it is reported and null
                    // is not stored.
                    T* component = node->GetComponent<T>();
                    if (!component) return context.Report(where, "node '" + text + "' has no such component");
                    out = component;
                }
            });
        }
    }
};
