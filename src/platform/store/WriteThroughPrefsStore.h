#pragma once
// A saved store that reads from a copy in memory and hands every change to its storage at once: the
// storage-specific stores write one value or one deletion and keep the copy in step when it succeeds.
#include <string>
#include <utility>
#include <vector>

#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/PrefsStore.h"

class WriteThroughPrefsStore : public PrefsStore {
public:
    bool HasKey(const std::string& key) const override { return _values.HasKey(key); }
    int GetInt(const std::string& key, int defaultValue = 0) const override { return _values.GetInt(key, defaultValue); }
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override {
        return _values.GetFloat(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override {
        return _values.GetString(key, defaultValue);
    }

    void SetInt(const std::string& key, int value) override { Set(key, value); }
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }

    std::vector<std::pair<std::string, PrefValue>> All() const override { return _values.All(); }
    bool IsPersistent() const override { return true; }

protected:
    explicit WriteThroughPrefsStore(MemoryPrefsStore values) : _values(std::move(values)) {}
    virtual void Set(const std::string& key, PrefValue value) = 0;

    MemoryPrefsStore _values;
};
