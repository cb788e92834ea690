#pragma once
// What a cut-scene does at its end, authored by name: "None" stops it, "Hold" keeps its last moment
// (still playing, never stopping by itself), "Loop" starts it over.

class LoadContext;
struct AuthoredValue;
template <class T> struct FieldCodec;

enum class TimelineWrapMode { None, Hold, Loop };

template <>
struct FieldCodec<TimelineWrapMode> {
    static void Read(const AuthoredValue& authored, TimelineWrapMode& out, LoadContext& context);
};
