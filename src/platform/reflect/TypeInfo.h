#pragma once
// What the registry knows of one type: its authored fields and its operations callable by name.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/reflect/Arg.h"

class Component;
class Object;
class DataAsset;
class LoadContext;

struct FieldInfo {
    std::string name;
    // `target` is the Object* for components and assets, the record itself for plain records.
    std::function<void(void* target, const nlohmann::json& value, LoadContext& context)> load;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Object& target, const Arg& arg)> call;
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

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    bool IsA(const TypeInfo* other) const;
};
