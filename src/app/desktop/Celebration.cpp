/*
 * Works out confetti and coin sparkles afresh each frame as coloured, turned rectangles, then
 * paints them as triangles. Draw calls Update, which scans the scene once, adds sparkles round the
 * coins it meets and lets Fall add confetti while the level-complete screen is recent. Apart from
 * the moment that screen appeared, nothing is carried between frames: each position is computed
 * from the time and the piece's index.
 */
#include "app/desktop/Celebration.h"

#include <array>
#include <cmath>
#include <numbers>

#include "app/desktop/UiPainter.h"
#include "economy/CoinMove.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// The game's palette: coins' yellow, button blue, go green, the warm accent, coral, sky.
const std::array<Color, 6> ConfettiColors = {Color(1.0f, 0.84f, 0.0f, 1), Color(0.23f, 0.48f, 0.84f, 1),
                                             Color(0.18f, 0.8f, 0.44f, 1), Color(0.9f, 0.49f, 0.13f, 1),
                                             Color(0.85f, 0.26f, 0.31f, 1), Color(0.53f, 0.81f, 0.92f, 1)};

// A fixed scatter in 0..1 for piece i, so each piece keeps its path from frame to frame.
float Scatter(int i, int salt) {
    // The huge factor makes neighbouring indices land far apart, and taking off the floor keeps
    // the result in range for negative values too: -2.3 becomes 0.7.
    const float x = std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.547f;
    return x - std::floor(x);
}

// Two triangles sharing a diagonal, turned about the centre. With centre (100, 50), size 20 by 10
// and a quarter turn, the corner at (-10, -5) lands on (105, 40).
std::vector<FillGeometry::Corner> Turned(const Vector2& centre, const Vector2& size, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    auto at = [&](float x, float y) {
        return FillGeometry::Corner{Vector2(centre.x + x * c - y * s, centre.y + x * s + y * c), Vector2(0, 0)};
    };
    const float w = size.x / 2, h = size.y / 2;
    return {at(-w, -h), at(w, -h), at(w, h), at(-w, -h), at(w, h), at(-w, h)};
}
}  // namespace

void Celebration::Update(Engine& engine) {
    _confetti.clear();
    _sparkles.clear();
    const double now = engine.GetClock().UnscaledTime();
    bool complete = false;
    engine.Scenes().ForEachNode([&](SceneNode& node) {
        if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
        if (node.Name() == "LevelComplete" && node.Parent() && node.Parent()->Name() == "Canvas") complete = true;
        const CoinMove* coin = node.GetComponent<CoinMove>();
        if (!coin || !coin->IsActiveAndEnabled()) return;
        // Three glints circling the coin, each swelling and shrinking on its own beat.
        const Rect rect = RectTransform::RectOf(node);
        // Just outside the coin: a 40 by 40 one has its glints circle at 26, beyond its half side
        // of 20.
        const float radius = std::max(rect.width, rect.height) * 0.65f;
        for (int i = 0; i < 3; ++i) {
            const float turn = static_cast<float>(now) * 2.5f + static_cast<float>(i) * 2.0f * Pi / 3.0f;
            // Runs from 0 to 1, which takes a glint's length from 10 to 26 and its opacity from
            // 0.5 to 1.
            const float beat = 0.5f + 0.5f * std::sin(static_cast<float>(now) * 11.0f + static_cast<float>(i) * 2.1f);
            const Vector2 at(rect.Center().x + radius * std::cos(turn), rect.Center().y + radius * std::sin(turn));
            const float side = 10.0f + 16.0f * beat;
            _sparkles.push_back({at, Vector2(side, side * 0.22f), 0.0f, Color(1, 0.97f, 0.75f, 0.5f + 0.5f * beat)});
            // The same thin bar turned by a right angle crosses the first and makes a four-pointed
            // star.
            _sparkles.push_back({at, Vector2(side, side * 0.22f), Pi / 2, Color(1, 0.97f, 0.75f, 0.5f + 0.5f * beat)});
        }
    });
    // Only the change from hidden to shown starts the clock. Closing the screen and opening it
    // again starts a new fall.
    if (complete && !_completeShown) _completeSince = now;
    _completeShown = complete;
    if (complete) Fall(static_cast<float>(now - _completeSince));
}

void Celebration::Fall(float elapsed) {
    if (elapsed < 0 || elapsed > ConfettiSeconds) return;
    // Fully opaque until 3.7 seconds, then fading to nothing over the last 0.8: at 4.1 seconds it
    // is about 0.5.
    const float fade = std::min(1.0f, (ConfettiSeconds - elapsed) / 0.8f);
    for (int i = 0; i < ConfettiPieces; ++i) {
        // A burst over the top of the screen and a staggered cloud above it, fluttering down.
        const float speed = 260.0f + 320.0f * Scatter(i, 1);
        const float y = RectTransform::ReferenceResolution.y * 0.55f + 1200.0f * Scatter(i, 2) - speed * elapsed;
        // The largest piece, 22 by 37.4, reaches less than 22 from its centre, so here it is
        // wholly below the screen.
        if (y < -30.0f) continue;
        const float sway = 40.0f * std::sin(elapsed * (2.0f + 2.0f * Scatter(i, 3)) + 6.0f * Scatter(i, 4));
        const float x = RectTransform::ReferenceResolution.x * Scatter(i, 5) + sway;
        const float angle = elapsed * (3.0f + 5.0f * Scatter(i, 6)) + 6.0f * Scatter(i, 7);
        // Turning over, a piece shows its edge now and then.
        const float width = 12.0f + 10.0f * Scatter(i, 8);
        // Stays between 0.25 and 1, so a piece seen edge-on is thin but does not vanish.
        const float flip = 0.25f + 0.75f * std::fabs(std::cos(elapsed * 4.0f + 5.0f * Scatter(i, 9)));
        Color color = ConfettiColors[static_cast<size_t>(i) % ConfettiColors.size()];
        color.a = fade;
        _confetti.push_back({Vector2(x, y), Vector2(width, width * 1.7f * flip), angle, color});
    }
}

void Celebration::Draw(Engine& engine, UiPainter& painter, int width, int height) {
    Update(engine);
    if (_confetti.empty() && _sparkles.empty()) return;
    painter.Begin(width, height);
    for (const std::vector<Piece>* pieces : {&_confetti, &_sparkles}) {
        for (const Piece& piece : *pieces) painter.Triangles(Turned(piece.centre, piece.size, piece.angle), piece.color);
    }
    painter.End();
}
