/*
 * Registers the sorting order both as an authored field and as an operation callable by name.
 */
#include "platform/ui/Canvas.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("sortingOrder", &Canvas::sortingOrder).Op("SetSortingOrder", &Canvas::SetSortingOrder);
}
