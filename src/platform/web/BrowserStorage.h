#pragma once
// The browser's localStorage as a KeyTextStorage: each write is in the page's storage when the call
// returns, so a reload or a closed tab keeps it. A page that may not use storage (blocked, private
// mode) reads as unavailable, and a full one refuses the write.
#include "platform/store/KeyTextStorage.h"

struct EngineConfig;

class BrowserStorage : public KeyTextStorage {
public:
    // Makes each engine of `config` keep its saved store (TextPrefsStore) in localStorage.
    static void Choose(EngineConfig& config);
    static bool Available();

    std::optional<Entries> Read(const std::string& prefix) const override;
    bool Write(const std::string& key, const std::string& text) override;
    bool Remove(const std::string& key) override;
};
