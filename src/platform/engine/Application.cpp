/*
 * Records and forwards opened URLs, and picks the default data folder from the environment.
 */
#include "platform/engine/Application.h"

#include <cstdlib>

#include "platform/sdk/UrlOpener.h"

void Application::OpenURL(const std::string& url) {
    _openedUrls.push_back(url);
    if (_opener) _opener->Open(url);
}

std::filesystem::path Application::DefaultDataFolder() {
    // A variable set to an empty string counts as unset. XDG_DATA_HOME=/data gives /data/recess.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "recess";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "recess";
    }
    return std::filesystem::current_path() / "recess-data";
}
