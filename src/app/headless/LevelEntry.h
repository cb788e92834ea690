#pragma once
// Behind the runner's `level C L`: saves the unlocks a player who reached that level would have, then
// plays the menus with a player's taps (the bot's eyes and hands) from wherever the game is to the
// level's objectives screen, once it can be read. One runner error when it cannot get there.
#include <string>
#include <vector>

#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"

class HeadlessRunner;
class SceneNode;

class LevelEntry {
public:
    static constexpr int LevelsPerChapter = 10;

    // `mode` 0-based (the chapter less one), `level` 1-based.
    LevelEntry(HeadlessRunner& runner, int mode, int level);

    // False (after one error) when the screen was not reached.
    bool Run();

private:
    std::string Name() const;
    bool Fail(const std::string& why);
    bool InTheLevel() const;
    bool Arrived();
    SceneNode* Find(const std::string& target, size_t index = 0) const;
    bool Reachable(const SceneNode* button) const;
    bool Tap(SceneNode* button);
    bool TapFirst(std::initializer_list<const char*> targets);
    void Step();
    void InTheMenus();
    void PickLevel();

    HeadlessRunner& _runner;
    BotEyes _eyes;
    BotHands _hands;
    int _mode;
    int _level;
    bool _stale = false;  // the level list showing was drawn before the unlocks were saved
    std::string _objective;
    double _readableSince = -1;
    std::vector<std::string> _menusSeen;
    double _menusSince = 0;
    std::string _error;
};
