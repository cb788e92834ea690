#pragma once
// The main menu's chapter locks and the one place where a mode is unlocked: when the menu is
// shown and the previous mode has all ten levels open, the mode is saved as unlocked and announced.
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

class MainMenu : public Component {
public:
    int rewardMode = 0;  // the mode last announced

    void OnEnabled() override;
    void OnDisabled() override;

    void SpecialMenuCloseReward();

    static void Describe(TypeBuilder<MainMenu>& type);

private:
    static constexpr int FullModeLevels = 10;

    SceneNode* ChapterButton(int mode) const;
    void ModeCheck();
    void RefreshLock(int mode);
    void Announce(int mode);
    Routine ModeCheckAfter(float delay);
    Routine RaiseAnnouncement(int mode);

    Ref<SceneNode> _chapter2;
    Ref<SceneNode> _chapter3;
};
