#pragma once
// The shoot-out (penalties or free throws): presses as the swinging aim arrow passes the middle.
// The arrow holds still from the press until the shot is over, so the ball goes where it pointed
// at the press. The swing is timed from the arrow's crossings of the middle.
#include <nlohmann/json.hpp>

#include "app/headless/AutoplayStrategy.h"

class ShootoutStrategy : public AutoplayStrategy {
public:
    static constexpr double Lead = 0.0;  // seconds from the press to the aim being taken

    bool Step(BotTurn& turn) override;
    // True when a press now has the aim taken within `window` seconds of a crossing, for
    // crossings every `halfSwing` seconds from `lastCrossing`.
    static bool ShootNow(double now, double lead, double lastCrossing, double halfSwing, double window);

private:
    void WatchArrow(double now, double aim);
    void NewMatch();

    double _lastAim = 0;
    double _lastAt = -1;
    double _lastCrossing = -1;
    double _halfSwing = 0;
    int _throwsLeft = -1;
    bool _couldShoot = false;
};
