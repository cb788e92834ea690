/*
 * Reads a talk line from authored JSON, either as bare text or as a record with the fields named
 * in Describe.
 */
#include "player/Dialogue.h"

#include "platform/content/FieldCodec.h"

void Dialogue::Describe(TypeBuilder<Dialogue>& type) {
    type.Field("dialogueMsg", &Dialogue::dialogueMsg).Field("characterRender", &Dialogue::characterRender);
}

void FieldCodec<Dialogue>::Read(const AuthoredValue& authored, Dialogue& out, LoadContext& context) {
    const nlohmann::json& value = authored.json;
    // Bare text sets the message only and leaves the portrait in out untouched.
    if (value.is_string()) {
        out.dialogueMsg = value.get<std::string>();
        return;
    }
    if (const TypeInfo* type = FindRecordType(typeid(Dialogue), context)) ReadRecord(type, &out, value, context);
}
