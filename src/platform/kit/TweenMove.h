#pragma once
// Slides its node's RectTransform to `target` (an anchored position) when played, and announces
// the end of the movement. Playing again while a movement runs starts over from where the node is.
#include "platform/event/WiredEvent.h"
#include "platform/kit/Ease.h"
#include "platform/kit/Tween.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

template <class T> class TypeBuilder;

class TweenMove : public Component {
public:
    Vector2 target{0.0f, 0.0f};  // anchored position, reference pixels
    float duration = 0.5f;       // seconds of game time
    float delay = 0.0f;          // seconds before the movement starts
    Ease ease = Ease::OutQuad;
    WiredEvent onComplete;       // invoked by MovementCompleted

    const Vector2& Target() const { return target; }
    void SetTarget(const Vector2& position) { target = position; }
    // Starts the movement to `target`.
    void PlayForward();
    void Stop();
    bool IsPlaying() const { return _running.IsRunning(); }
    // The movement-completed notice; the movement sends it at its end.
    void MovementCompleted();

    void OnDestroyed() override { _running.Kill(); }

    static void Describe(TypeBuilder<TweenMove>& type);

private:
    Tween::Handle _running;
};
