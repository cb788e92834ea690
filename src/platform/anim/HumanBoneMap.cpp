/*
 * Fills a HumanBoneMap from a JSON object, checking the entries one by one. A bad entry is
 * reported and skipped, so one load can report several while the good entries are still stored;
 * bones not mentioned keep the path `out` already had.
 */
#include "platform/anim/HumanBoneMap.h"

#include <nlohmann/json.hpp>

#include "platform/content/FieldCodec.h"

void FieldCodec<HumanBoneMap>::Read(const AuthoredValue& authored, HumanBoneMap& out, LoadContext& context) {
    const nlohmann::json& value = authored.json;
    if (!value.is_object()) return context.Error("expected an object of bone name to path, got " + JsonKind(value));
    for (auto& [name, path] : value.items()) {
        auto bone = HumanBoneFromName(name);
        if (!bone) {
            context.Error("unknown bone '" + name + "'");
            continue;
        }
        if (!path.is_string()) {
            context.Error("bone '" + name + "' expects a path (string), got " + JsonKind(path));
            continue;
        }
        out.SetPath(*bone, path.get<std::string>());
    }
}
