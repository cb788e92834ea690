/*
 * Looks up the attachment's model on demand and keeps the pointer until the path changes; at load,
 * a check reports a path that gives no model.
 */
#include "platform/anim/ModelAttachment.h"

#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Runtime.h"

const CharacterModel* ModelAttachment::Model() {
    if (model != _loadedPath) {
        // Remembered before the lookup's result is known, so a path that gave null is not looked
        // up again until `model` changes.
        _loadedPath = model;
        _loaded = model.empty() ? nullptr : GetRuntime().Peer<ContentLibrary>().Model(model);
    }
    return _loaded;
}

void ModelAttachment::Describe(TypeBuilder<ModelAttachment>& type) {
    type.Field("model", &ModelAttachment::model)
        .Field("socket", &ModelAttachment::socket)
        .Field("tint", &ModelAttachment::tint)
        .Check([](ModelAttachment& attachment, LoadContext& context) {
            // Names the field the error belongs to; cleared afterwards so that it does not stick
            // to later errors.
            context.field = "model";
            if (!attachment.model.empty() && !context.FindModel(attachment.model))
                context.Error("model '" + attachment.model + "' does not load");
            context.field.clear();
        });
}
