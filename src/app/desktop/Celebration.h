#pragma once
// The little shows of joy drawn over the widgets: confetti falling across the screen for a few
// seconds once the level-complete screen (a canvas's "LevelComplete") appears, and sparkles twinkling
// round every flying coin of a reward (a CoinMove) while it flies. Nothing here can be pressed.
// Times are the engine's unscaled time, so a paused game still celebrates. Reads the scene only.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

class Engine;
class UiPainter;

class Celebration {
public:
    static constexpr int ConfettiPieces = 110;
    static constexpr float ConfettiSeconds = 4.5f;

    struct Piece {
        Vector2 centre;  // reference pixels, origin bottom left
        Vector2 size;
        float angle = 0;  // radians
        Color color;
    };

    // Looks at the scene and works out this frame's pieces.
    void Update(Engine& engine);
    // Update, then paint the pieces over what is drawn at the window's pixel size.
    void Draw(Engine& engine, UiPainter& painter, int width, int height);
    const std::vector<Piece>& Confetti() const { return _confetti; }
    const std::vector<Piece>& Sparkles() const { return _sparkles; }

private:
    void Fall(float elapsed);

    std::vector<Piece> _confetti, _sparkles;
    bool _completeShown = false;
    double _completeSince = 0;
};
