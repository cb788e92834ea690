#include "player/Dialogue.h"

void Dialogue::Describe(TypeBuilder<Dialogue>& type) {
    type.Field("dialogueMsg", &Dialogue::dialogueMsg).Field("characterRender", &Dialogue::characterRender);
}

void FieldCodec<Dialogue>::Read(const nlohmann::json& value, Dialogue& out, LoadContext& context) {
    if (value.is_string()) {
        out.dialogueMsg = value.get<std::string>();
        return;
    }
    if (const TypeInfo* type = FindRecordType(typeid(Dialogue), context)) ReadRecord(type, &out, value, context);
}
