#pragma once
// The optional argument authored beside an operation name (animation events, cut-scene signals):
// absent or null for none, otherwise a bool, an integer, a number or a string.

#include "platform/reflect/Arg.h"

class LoadContext;
struct AuthoredValue;
template <class T> struct FieldCodec;

class CallArgument {
public:
    CallArgument() = default;
    explicit CallArgument(Arg value) : _value(std::move(value)) {}

    const Arg& Value() const { return _value; }

private:
    Arg _value;
};

template <>
struct FieldCodec<CallArgument> {
    static void Read(const AuthoredValue& authored, CallArgument& out, LoadContext& context);
};
