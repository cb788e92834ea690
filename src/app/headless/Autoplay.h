#pragma once
// The autoplay bot behind the runner's `autoplay [N]`: from wherever the game is, it plays N
// levels to "LevelComplete" and presses Next, with a player's inputs only (the stick and camera
// axes, taps on buttons a finger can reach, the sprint button), and stops at the next level's
// objectives screen, or after the game's ending, in the main menu. One stderr line per level; after
// 60 s without progress, one error line and the run's status turns non-zero.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/headless/AutoplayStrategy.h"
#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"

class HeadlessRunner;
class SceneNode;

class Autoplay {
public:
    static constexpr double GiveUpSeconds = 60.0;

    explicit Autoplay(HeadlessRunner& runner);
    ~Autoplay();

    // False when the bot gave up (after reporting it).
    bool Play(int levels);

private:
    void Turn();
    void PlayMenus();
    void PlayLevel();
    void PlayLevelComplete();
    bool PlayEnding();
    void PlayLevelSelection();
    void Walk();
    bool FollowTutorial();
    bool CloseShownPopUp();
    bool TapOnce(const SceneNode* button);
    void Watch();
    std::string Progress() const;
    std::string LevelName() const;
    std::string Where() const;

    HeadlessRunner& _runner;
    BotEyes _eyes;
    BotHands _hands;
    std::vector<std::unique_ptr<AutoplayStrategy>> _strategies;

    int _wanted = 0;
    int _completed = 0;
    bool _done = false;
    bool _reported = false;  // the shown "LevelComplete" has had its line
    double _levelStart = -1;
    std::string _playing;    // "Chapter 1 level 3" of the level in play
    double _nextTap = 0;
    std::string _lastProgress;
    double _progressAt = 0;
    float _bestDistance = 1e9f;
    std::string _dialogue;
    double _dialogueSince = 0;
    bool _hurry = false;
    bool _strategyTurn = false;  // a mini-game strategy took the last turn it was offered
    bool _endingSeen = false;
    std::string _menusSeen;
    double _menusSince = 0;
    bool _announced = false;         // a chapter was announced in this visit of the menu
    std::string _lastChapter;
    std::set<std::string> _refused;  // chapters that answered "ModeLocked"
    std::string _visitedTask;
    std::set<std::string> _visited;  // paths of markers stood on under this task line
};
