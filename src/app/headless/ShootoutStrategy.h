#pragma once
// The shoot-out (penalties or free throws): times each shot so the ball leaves as the swinging aim
// arrow passes the middle. The swing is timed from the arrow's crossings of the middle; the delay
// from the press to the ball leaving is learnt from the first shot.
#include <nlohmann/json.hpp>

#include "app/headless/AutoplayStrategy.h"

class ShootoutStrategy : public AutoplayStrategy {
public:
    static constexpr double GuessedLead = 0.5;  // seconds from the press to the ball leaving, until seen

    bool Step(BotTurn& turn) override;
    // True when a press now makes the ball leave within `window` seconds of a crossing, for
    // crossings every `halfSwing` seconds from `lastCrossing`.
    static bool ShootNow(double now, double lead, double lastCrossing, double halfSwing, double window);

private:
    void WatchArrow(double now, double aim);
    void WatchBall(double now, const nlohmann::ordered_json& ball);
    void NewMatch();

    double _lastAim = 0;
    double _lastAt = -1;
    double _lastCrossing = -1;
    double _halfSwing = 0;
    double _lead = GuessedLead;
    bool _leadSeen = false;
    double _pressedAt = -1;
    int _throwsLeft = -1;
    nlohmann::ordered_json _ballAtPress;
};
