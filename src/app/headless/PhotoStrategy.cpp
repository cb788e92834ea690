/*
 * Plays the photo task one turn at a time: it swipes the zoom slider until the game reports the
 * capture as ready, then taps the capture button. Returning true claims the turn even when nothing
 * could be pressed yet; false means another game is running, or none.
 */
#include "app/headless/PhotoStrategy.h"

#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float DragFrom = 0.3f;  // of the slider's width
constexpr float DragTo = 0.95f;
}  // namespace

bool PhotoStrategy::Step(BotTurn& turn) {
    const auto& game = turn.minigame;
    if (!game || game->type != "PhotoCapturing") return false;
    if (game->captureReady) {
        if (SceneNode* capture = turn.eyes.Pressable("CaptureButton")) turn.hands.Tap(*capture);
        return true;
    }
    SceneNode* slider = turn.eyes.ShownNamed("ZoomSlider");
    if (!slider) return true;  // the camera is coming out
    Rect track = RectTransform::DrawnRectOf(*slider);
    float y = track.y + track.height / 2;
    // The swipe runs level through the middle of the track. A track at x 100, 200 wide, is dragged
    // from 160 to 290.
    turn.hands.Swipe(Vector2{track.x + track.width * DragFrom, y}, Vector2{track.x + track.width * DragTo, y});
    return true;
}
