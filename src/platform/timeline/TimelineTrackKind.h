#pragma once
// What a cut-scene track drives, authored by name: "Activation", "Animation" or "Signal".
#include <nlohmann/json_fwd.hpp>

class LoadContext;
template <class T> struct FieldCodec;

enum class TimelineTrackKind { Activation, Animation, Signal };

template <>
struct FieldCodec<TimelineTrackKind> {
    static void Read(const nlohmann::json& value, TimelineTrackKind& out, LoadContext& context);
};
