#pragma once
// A read-only record authored as a content file and referenced by id (the mission list, inventories,
// audio clips, sprites). Owned by the ContentLibrary for the engine's lifetime.
#include <string>

#include "platform/base/Object.h"

class DataAsset : public Object {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

private:
    std::string _id;
};
