#pragma once
// What a cut-scene track drives, authored by name: "Activation", "Animation" or "Signal".

class LoadContext;
struct AuthoredValue;
template <class T> struct FieldCodec;

enum class TimelineTrackKind { Activation, Animation, Signal };

template <>
struct FieldCodec<TimelineTrackKind> {
    static void Read(const AuthoredValue& authored, TimelineTrackKind& out, LoadContext& context);
};
