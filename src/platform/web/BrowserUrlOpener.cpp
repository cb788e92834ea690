#include "platform/web/BrowserUrlOpener.h"

#include <emscripten.h>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/net/WebClient.h"

// clang-format off
EM_JS(void, recess_open_url, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
// clang-format on

void BrowserUrlOpener::Choose(EngineConfig& config) {
    config.urlOpener = [](Engine&) -> std::unique_ptr<UrlOpener> { return std::make_unique<BrowserUrlOpener>(); };
}

void BrowserUrlOpener::Open(const std::string& url) {
    // A store link (market://) has no app to go to in a browser.
    if (!WebClient::IsAllowedAddress(url)) {
        Debug::Log("UrlOpener: the browser opens http and https addresses only, not " + url);
        return;
    }
    recess_open_url(url.c_str());
}
