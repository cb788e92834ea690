#pragma once
// The autoplay bot's inputs: the joystick and camera axes, taps on reachable buttons, and the
// sprint button held under the one finger the pointer has.
#include <string_view>

class BotEyes;
class HeadlessRunner;
class SceneNode;
struct Vector2;
struct Vector3;

class BotHands {
public:
    BotHands(HeadlessRunner& runner, const BotEyes& eyes) : _runner(runner), _eyes(eyes) {}

    // Taps the button if a finger on its centre reaches it; false (and nothing pressed) otherwise.
    bool Tap(const SceneNode& button);
    bool TapNamed(std::string_view name);
    // Presses at one reference point, moves to the other and lifts there (a swipe).
    void Swipe(const Vector2& from, const Vector2& to);
    // Holds the stick toward a world position, as seen from the live camera.
    void SteerToward(const Vector3& from, const Vector3& to);
    void Stick(float horizontal, float vertical);
    void Look(float x, float y);
    // Holds or lifts the finger on the sprint button.
    void Sprint(bool held);
    // Lets go of the stick, the camera pad and any held button.
    void Rest();
    // Taps and swipes made so far: a strategy that only watched leaves it unchanged.
    long Presses() const { return _presses; }

private:
    HeadlessRunner& _runner;
    const BotEyes& _eyes;
    bool _sprinting = false;
    long _presses = 0;
};
