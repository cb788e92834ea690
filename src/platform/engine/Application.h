#pragma once
// The running application: its identifier, its persistent data folder, URLs it opens, quitting,
// and whether it is in the background.
#include <filesystem>
#include <string>
#include <vector>

class Log;
class UrlOpener;

class Application {
public:
    Application(std::string identifier, std::filesystem::path dataFolder, Log& log)
        : _identifier(std::move(identifier)), _dataFolder(std::move(dataFolder)), _log(log) {}

    const std::string& Identifier() const { return _identifier; }
    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }
    const std::filesystem::path& PersistentDataPath() const { return _dataFolder; }

    // Recorded, then handed to the opener the front-end chose.
    void OpenURL(const std::string& url);
    void SetUrlOpener(UrlOpener* opener) { _opener = opener; }
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    bool IsPaused() const { return _paused; }
    void SetPausedFlag(bool paused) { _paused = paused; }

    // XDG data home (or ~/.local/share) + "/recess".
    static std::filesystem::path DefaultDataFolder();

private:
    std::string _identifier;
    std::filesystem::path _dataFolder;
    Log& _log;
    UrlOpener* _opener = nullptr;
    std::vector<std::string> _openedUrls;
    bool _quitRequested = false;
    bool _paused = false;
};
