#pragma once
// What a cut-scene does at its end, authored by name: "None" stops it, "Hold" keeps its last moment
// (still playing, never stopping by itself), "Loop" starts it over.
#include <nlohmann/json_fwd.hpp>

class LoadContext;
template <class T> struct FieldCodec;

enum class TimelineWrapMode { None, Hold, Loop };

template <>
struct FieldCodec<TimelineWrapMode> {
    static void Read(const nlohmann::json& value, TimelineWrapMode& out, LoadContext& context);
};
