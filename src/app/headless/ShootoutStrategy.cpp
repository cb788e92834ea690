#include "app/headless/ShootoutStrategy.h"

#include <cmath>

#include "app/headless/BotEyes.h"
#include "app/headless/DumpValues.h"
#include "app/headless/BotHands.h"

namespace {
constexpr double Window = 0.03;         // a turn is 0.05 s: one turn per crossing falls within it
constexpr double ShortestSwing = 0.2;   // crossings closer than this are jitter
constexpr double LookGap = 0.5;         // looks farther apart than this start the timing afresh
}  // namespace

bool ShootoutStrategy::ShootNow(double now, double lead, double lastCrossing, double halfSwing, double window) {
    if (lastCrossing < 0 || halfSwing <= 0) return false;
    double phase = std::fmod(now + lead - lastCrossing, halfSwing);
    if (phase < 0) phase += halfSwing;
    return phase <= window || phase >= halfSwing - window;
}

void ShootoutStrategy::NewMatch() {
    _lastAt = _lastCrossing = -1;
    _halfSwing = 0;
}

void ShootoutStrategy::WatchArrow(double now, double aim) {
    if (_lastAt >= 0 && now - _lastAt > LookGap) _lastAt = _lastCrossing = -1;
    if (_lastAt >= 0 && now > _lastAt && ((_lastAim < 0 && aim >= 0) || (_lastAim > 0 && aim <= 0))) {
        // Where between the two looks the arrow crossed, taking its sweep as straight.
        double crossing = _lastAt + (now - _lastAt) * (_lastAim / (_lastAim - aim));
        if (_lastCrossing >= 0 && crossing - _lastCrossing >= ShortestSwing) _halfSwing = crossing - _lastCrossing;
        _lastCrossing = crossing;
    }
    _lastAim = aim;
    _lastAt = now;
}

bool ShootoutStrategy::Step(BotTurn& turn) {
    const auto& game = turn.minigame;
    if (!game || game->type != "SportsMatch") return false;
    if (game->done) {
        SceneNode* next = turn.eyes.Pressable("ContinueButton");
        if (next) turn.hands.Tap(*next);
        return next != nullptr;
    }
    if (!turn.eyes.ShownNamed("ThrowButton")) return false;  // not at the spot yet
    // A match (or its replay) begins with more throws left than were last seen.
    int left = game->throwsLeft;
    if (left > _throwsLeft) NewMatch();
    _throwsLeft = left;
    SceneNode* shoot = turn.eyes.Pressable("ThrowButton");
    // The arrow swings on from where the last shot held it: time it from crossings seen afresh.
    if (shoot && !_couldShoot) _lastAt = _lastCrossing = -1;
    _couldShoot = shoot != nullptr;
    // Timed on the aim read to a thousandth, as the dump shows it.
    WatchArrow(turn.now, DumpValues::Rounded(game->aim));
    if (shoot && ShootNow(turn.now, Lead, _lastCrossing, _halfSwing, Window)) turn.hands.Tap(*shoot);
    return true;
}
