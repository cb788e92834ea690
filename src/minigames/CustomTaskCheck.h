#pragma once
// What --check-content checks of the levels that run a mini-game screen (quiz, assignments, dance,
// karate, shoot-out, photo): the level sets the custom-task flag, in its own content or a template
// it uses (`isCustomTask`, or a SetCustomTaskFlag call with true), so that a resume from the pause
// screen never brings the HUD back over the game. Each problem is one error line naming the file and
// the mini-game's node.
#include <string>

class Engine;
struct AuthoredValue;

class CustomTaskCheck {
public:
    explicit CustomTaskCheck(Engine& engine) : _engine(engine) {}

    // Reads every level resource and the templates it uses; the problem count.
    int Run();

private:
    struct Screen {
        std::string type;
        std::string node;  // path below the resource's root node, as authored
    };
    // Whether this authored tree, or a template it uses, sets the flag.
    bool SetsFlag(const AuthoredValue& authored, int depth);
    // The first mini-game screen in this authored node tree, its templates followed; `here` is the
    // node's path below the resource's root ("" for the root).
    bool FindScreen(const AuthoredValue& authored, const std::string& here, int depth, Screen& found);

    Engine& _engine;
};
