/*
 * Looks up type descriptions by registered name or C++ type, giving null for an unknown one; the
 * returned pointers stay owned by the registry.
 */
#include "platform/reflect/Registry.h"

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::All() const {
    std::vector<const TypeInfo*> all;
    for (auto& [name, info] : _byName) all.push_back(info.get());
    return all;
}
