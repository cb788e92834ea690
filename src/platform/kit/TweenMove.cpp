/*
 * Plays one anchored-position tween at a time and keeps its handle, so that the movement can be
 * stopped or replaced. Its end is passed on through MovementCompleted to the wired event.
 */
#include "platform/kit/TweenMove.h"

#include "platform/base/Log.h"
#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/RectTransform.h"

void TweenMove::Describe(TypeBuilder<TweenMove>& type) {
    type.Field("target", &TweenMove::target)
        .Field("duration", &TweenMove::duration)
        .Field("delay", &TweenMove::delay)
        .Field("ease", &TweenMove::ease)
        .Field("onComplete", &TweenMove::onComplete)
        .Op("PlayForward", &TweenMove::PlayForward)
        .Op("Stop", &TweenMove::Stop)
        .Op("MovementCompleted", &TweenMove::MovementCompleted);
}

void TweenMove::PlayForward() {
    RectTransform* rectTransform = GetComponent<RectTransform>();
    // Returns before the kill below, so a failed call leaves _running as it was.
    if (!rectTransform) {
        Debug::LogWarning("TweenMove on " + Node().Path() + " has no RectTransform to move");
        return;
    }
    _running.Kill();
    _running = Tween::MoveAnchored(*rectTransform, target, duration).SetEase(ease).SetDelay(delay);
    // The tween is owned by the RectTransform, not by this component, so the callback checks that
    // the component still exists.
    _running.OnComplete([self = Ref<TweenMove>(this)] {
        if (self) self->MovementCompleted();
    });
}

void TweenMove::Stop() { _running.Kill(); }

void TweenMove::MovementCompleted() { onComplete.Invoke(); }
