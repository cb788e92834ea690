#pragma once
// Opens an address in a new tab of the browser; other schemes (a store's market:// link) are only logged.
#include "platform/sdk/UrlOpener.h"

struct EngineConfig;

class BrowserUrlOpener : public UrlOpener {
public:
    static void Choose(EngineConfig& config);
    void Open(const std::string& url) override;
};
