#include "app/headless/ShootoutStrategy.h"

#include <cmath>

#include "app/headless/BotEyes.h"
#include "app/headless/BotHands.h"

namespace {
constexpr double Window = 0.03;         // a turn is 0.05 s: one turn per crossing falls within it
constexpr double ShortestSwing = 0.2;   // crossings closer than this are jitter
constexpr double LongestLead = 1.5;
constexpr double LookGap = 0.5;         // looks farther apart than this start the timing afresh
}  // namespace

bool ShootoutStrategy::ShootNow(double now, double lead, double lastCrossing, double halfSwing, double window) {
    if (lastCrossing < 0 || halfSwing <= 0) return false;
    double phase = std::fmod(now + lead - lastCrossing, halfSwing);
    if (phase < 0) phase += halfSwing;
    return phase <= window || phase >= halfSwing - window;
}

void ShootoutStrategy::NewMatch() {
    _lastAt = _lastCrossing = _pressedAt = -1;
    _halfSwing = 0;
    _lead = GuessedLead;
    _leadSeen = false;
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

void ShootoutStrategy::WatchBall(double now, const nlohmann::ordered_json& ball) {
    if (_leadSeen || _pressedAt < 0 || ball == _ballAtPress) return;
    // It left between the last look and this one.
    double lead = now - _pressedAt - 0.025;
    if (lead > 0 && lead < LongestLead) _lead = lead;
    _leadSeen = true;
}

bool ShootoutStrategy::Step(BotTurn& turn) {
    const auto& game = turn.minigame;
    if (!game.is_object() || game.value("type", "") != "SportsMatch") return false;
    if (game.value("done", false)) {
        SceneNode* next = turn.eyes.Pressable("ContinueButton");
        if (next) turn.hands.Tap(*next);
        return next != nullptr;
    }
    if (!turn.eyes.ShownNamed("ThrowButton")) return false;  // not at the spot yet
    // A match (or its replay) begins with more throws left than were last seen.
    int left = game.value("throwsLeft", 0);
    if (left > _throwsLeft) NewMatch();
    _throwsLeft = left;
    if (game["aim"].is_number()) WatchArrow(turn.now, game["aim"].get<double>());
    WatchBall(turn.now, game["ball"]);
    SceneNode* shoot = turn.eyes.Pressable("ThrowButton");
    if (shoot && ShootNow(turn.now, _lead, _lastCrossing, _halfSwing, Window) && turn.hands.Tap(*shoot)) {
        // Only the first shot's ball lies still before the press, so only it times the delay.
        if (_pressedAt < 0) {
            _ballAtPress = game["ball"];
            _pressedAt = turn.now;
        }
    }
    return true;
}
