#pragma once
// What a gameplay scene shows at one moment: its registry's menus and pop-ups, the navigator's
// pop-ups, bars, heading and shared buttons, and the radar arrows. The pause screen records it as
// it opens, so that play resumes with exactly those and nothing the pause screen hid or a running
// mini-game had put away.
#include <vector>

#include "platform/base/Object.h"

class GamePlayUIManager;
class SceneNode;
class SharedUI;

class ShownScreens {
public:
    void Record(GamePlayUIManager& screens, SharedUI* navigator);
    bool Recorded() const { return _recorded; }
    // Hides and shows each recorded node as it was, then forgets the record.
    void Restore();
    void Forget();

private:
    struct Shown {
        Ref<SceneNode> node;
        bool active = false;
    };
    void Add(SceneNode* node);

    std::vector<Shown> _shown;
    bool _recorded = false;
};
