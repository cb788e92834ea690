#pragma once
// What the registry knows of one type: its authored fields and its operations callable by name.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/reflect/Arg.h"

class Component;
class Object;
class DataAsset;
class LoadContext;
struct AuthoredValue;

// How an authored value is read into a field of type T: platform/content/FieldCodec.h defines it for
// the plain kinds, lists, records, enums and references; a type with its own reader declares it beside
// the type.
template <class T> struct FieldCodec;

struct FieldInfo {
    std::string name;
    // `target` is the Object* for components and assets, the record itself for plain records.
    std::function<void(void* target, const AuthoredValue& value, LoadContext& context)> load;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Object& target, const Arg& arg)> call;
    // What the operation needs of an authored argument's value on this target (an animator's state,
    // say); empty when it fits. Run by the content check.
    std::function<std::string(Object& target, const Arg& arg)> checkArgument;
};

struct TypeInfo {
    enum class Kind { Component, Asset, Record };

    std::string name;
    std::type_index type = typeid(void);
    Kind kind = Kind::Record;
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::unique_ptr<DataAsset>()> createAsset;
    // What a loaded component or asset needs of the content around it (the calls it makes by name),
    // reported through the context; run by the content check once the file is built and resolved.
    std::function<void(Object& loaded, LoadContext& context)> check;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    bool IsA(const TypeInfo* other) const;
};
