#pragma once
// A store kept in memory only: what a test needs, and where the game goes on when no file can be
// kept. Writes never fail; everything is lost when it is destroyed.
#include <map>
#include <memory>

#include "platform/store/PrefsStore.h"

class MemoryPrefsStore : public PrefsStore {
public:
    // Makes each engine of `config` (an EngineConfig) a fresh store in memory.
    template <class Config> static void Choose(Config& config) {
        config.prefsStore = [](auto&) -> std::unique_ptr<PrefsStore> { return std::make_unique<MemoryPrefsStore>(); };
    }

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;

    void SetInt(const std::string& key, int value) override { Set(key, value); }
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    void DeleteKey(const std::string& key) override { _values.erase(key); }

    std::vector<std::pair<std::string, PrefValue>> All() const override;
    bool IsPersistent() const override { return false; }

    void Set(const std::string& key, PrefValue value);
    // The key holds exactly this value (bitwise for floats, so -0 differs from 0 and NaN from nothing).
    bool Holds(const std::string& key, const PrefValue& value) const;

private:
    std::map<std::string, PrefValue> _values;
};
