/*
 * Takes a snapshot of the active flag of many UI nodes and can put it back later. Record replaces
 * any earlier snapshot, Restore applies it once and empties it, and Forget drops it unused.
 */
#include "ui/ShownScreens.h"

#include "platform/kit/RadarArrows.h"
#include "platform/scene/SceneNode.h"
#include "ui/GamePlayUIManager.h"
#include "ui/SharedUI.h"

void ShownScreens::Add(SceneNode* node) {
    // Empty references are left out, so optional widgets need no check by the caller.
    if (node) _shown.push_back({Ref<SceneNode>(node), node->ActiveSelf()});
}

// A null navigator is accepted; then only the gameplay screens and radar arrows are recorded.
void ShownScreens::Record(GamePlayUIManager& screens, SharedUI* navigator) {
    _shown.clear();
    for (const auto* menus : {&screens.allMenus, &screens.subMenus})
        for (const AllMenus& entry : *menus) Add(entry.menu.Get());
    if (RadarArrows* arrows = screens.radarArrows.Get()) Add(&arrows->Node());
    if (navigator) {
        for (const auto* menus : {&navigator->allMenus, &navigator->subMenus, &navigator->specialMenus})
            for (const AllMenus& entry : *menus) Add(entry.menu.Get());
        for (const Ref<SceneNode>* node : {&navigator->screenHeading, &navigator->exitButton, &navigator->backButton,
                                           &navigator->pauseButton, &navigator->settingButton})
            Add(node->Get());
    }
    // Set even when no node was found, so Recorded() tells that a snapshot was taken, not that it
    // holds anything.
    _recorded = true;
}

void ShownScreens::Restore() {
    // Hidden first, so that nothing shown again meets a screen that is going away.
    for (const Shown& shown : _shown)
        if (!shown.active && shown.node) shown.node->SetActive(false);
    for (const Shown& shown : _shown)
        if (shown.active && shown.node) shown.node->SetActive(true);
    Forget();
}

void ShownScreens::Forget() {
    _shown.clear();
    _recorded = false;
}
