/*
 * Searches a type and then its bases, one `base` link at a time, until a match or the end of the
 * chain. The nearest type wins, so a derived entry hides a base entry of the same name.
 */
#include "platform/reflect/TypeInfo.h"

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& field : t->fields) {
            if (field.name == fieldName) return &field;
        }
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& operation : t->operations) {
            if (operation.name == operationName) return &operation;
        }
    }
    return nullptr;
}

// A type counts as its own kind; null gives false.
bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == other) return true;
    }
    return false;
}
