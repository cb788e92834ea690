#pragma once
// One line of a talk: its text and the speaker's portrait.
#include <string>

#include "platform/reflect/Registry.h"
#include "platform/base/Object.h"
#include "platform/render/Sprite.h"

struct Dialogue {
    std::string dialogueMsg;
    Ref<Sprite> characterRender;

    static void Describe(TypeBuilder<Dialogue>& type);
};

// A line may also be written as its text alone: "Hello!" is {"dialogueMsg": "Hello!"}.
template <>
struct FieldCodec<Dialogue> {
    static void Read(const AuthoredValue& authored, Dialogue& out, LoadContext& context);
};
