/*
 * Keeps tweens as shared entries in one service per runtime and advances them in Update. The
 * factories wrap their values in a step closure and pass it to Add, which queues the entry and
 * returns a handle. The handle holds only a weak reference, so its setters do nothing once the
 * entry is gone. Killing and finishing just set flags; Update erases flagged and ownerless entries
 * at the end of its pass.
 */
#include "platform/kit/Tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/base/Clock.h"
#include "platform/scene/Component.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/RectTransform.h"

Tween::Handle& Tween::Handle::SetEase(Ease ease) {
    if (auto entry = _entry.lock()) entry->ease = ease;
    return *this;
}

Tween::Handle& Tween::Handle::SetDelay(float seconds) {
    if (auto entry = _entry.lock()) entry->delay = seconds;
    return *this;
}

Tween::Handle& Tween::Handle::OnComplete(std::function<void()> onComplete) {
    if (auto entry = _entry.lock()) entry->complete = std::move(onComplete);
    return *this;
}

void Tween::Handle::Kill() {
    if (auto entry = _entry.lock()) entry->killed = true;
}

// Also true while the tween is still waiting out its delay.
bool Tween::Handle::IsRunning() const {
    auto entry = _entry.lock();
    return entry && !entry->killed && !entry->finished && entry->owner;
}

Tween& Tween::Of(Runtime& runtime) {
    if (Tween* existing = runtime.Service<Tween>()) return *existing;
    return runtime.AddService(std::make_unique<Tween>(runtime));
}

Tween::Handle Tween::Add(Component& owner, float duration, std::function<void(float)> step,
                         std::function<void()> onComplete, std::function<void()> start) {
    Tween& service = Of(owner.GetRuntime());
    auto entry = std::make_shared<Entry>();
    entry->owner = &owner;
    entry->duration = duration;
    entry->step = std::move(step);
    entry->complete = std::move(onComplete);
    entry->start = std::move(start);
    service._entries.push_back(entry);
    return Handle(entry);
}

Tween::Handle Tween::Float(Component& owner, float from, float to, float duration, std::function<void(float)> onStep,
                           std::function<void()> onComplete) {
    auto step = [from, to, onStep = std::move(onStep)](float eased) {
        // At 1 the end value itself is passed, because the interpolation could miss it by a
        // rounding error.
        if (onStep) onStep(eased >= 1.0f ? to : from + (to - from) * eased);
    };
    return Add(owner, duration, std::move(step), std::move(onComplete));
}

Tween::Handle Tween::Int(Component& owner, int from, int to, float duration, std::function<void(int)> onStep,
                         std::function<void()> onComplete) {
    // Shared because the closure is not mutable and could not write to a plain captured copy. It
    // starts empty, so the first number is delivered even when it equals from.
    auto last = std::make_shared<std::optional<int>>();
    auto step = [from, to, last, onStep = std::move(onStep)](float eased) {
        // From 0 to 10 at eased 0.26 gives 2.6, which is delivered as 3. Working in double keeps
        // large whole numbers that a float could not hold exactly.
        int number = eased >= 1.0f ? to : static_cast<int>(std::lround(from + (to - from) * static_cast<double>(eased)));
        if (*last == number) return;
        *last = number;
        if (onStep) onStep(number);
    };
    return Add(owner, duration, std::move(step), std::move(onComplete));
}

Tween::Handle Tween::MoveAnchored(RectTransform& rectTransform, Vector2 target, float duration) {
    // Filled by start and read by step, so both closures share one value. It is not read at
    // creation because the transform may move during the delay.
    auto from = std::make_shared<Vector2>();
    RectTransform* moved = &rectTransform;  // the tween dies with its owner, so this stays valid
    auto start = [moved, from] { *from = moved->AnchoredPosition(); };
    auto step = [moved, from, target](float eased) {
        moved->SetAnchoredPosition(eased >= 1.0f ? target : Vector2::LerpUnclamped(*from, target, eased));
    };
    return Add(rectTransform, duration, std::move(step), {}, std::move(start));
}

void Tween::KillAll(const SceneNode& node) {
    Runtime* runtime = node.GetRuntime();
    // Looks the service up without adding it; if there is none, no tween exists to kill.
    Tween* service = runtime ? runtime->Service<Tween>() : nullptr;
    if (!service) return;
    for (auto& entry : service->_entries) {
        if (entry->owner && &entry->owner->Node() == &node) entry->killed = true;
    }
}

size_t Tween::RunningCount() const {
    size_t count = 0;
    for (auto& entry : _entries) {
        if (!entry->killed && !entry->finished && entry->owner) ++count;
    }
    return count;
}

void Tween::Update() {
    double now = _runtime.GetClock().Time();
    // Steps may start or kill tweens; new ones wait for the next frame.
    auto running = _entries;
    for (auto& entry : running) {
        // Catches a tween that an earlier step in this same pass killed or orphaned, since it is
        // still in the copied list.
        if (entry->killed || !entry->owner) continue;
        if (!entry->seen) {
            entry->seen = true;
            entry->created = now;
        }
        // Seen first at 10.0 with delay 0.5 and duration 2, a tween has elapsed -0.25 at 10.25 and
        // waits; at 11.5 it has elapsed 1.0, which is progress 0.5.
        double elapsed = now - entry->created - entry->delay;
        if (elapsed < 0) continue;
        if (!entry->started) {
            entry->started = true;
            if (entry->start) entry->start();
        }
        float progress = entry->duration > 0 ? static_cast<float>(std::min(1.0, elapsed / entry->duration)) : 1.0f;
        // The end bypasses the easing function, so the last step gets exactly 1 whatever the curve
        // returns there.
        if (entry->step) entry->step(progress >= 1.0f ? 1.0f : EaseValue(entry->ease, progress));
        // Checked again because the step just run may have killed this tween or destroyed its
        // owner.
        if (progress >= 1.0f && !entry->killed && entry->owner) {
            // Set before the callback, so IsRunning is already false inside the completion.
            entry->finished = true;
            if (entry->complete) entry->complete();
        }
    }
    std::erase_if(_entries, [](const std::shared_ptr<Entry>& e) { return e->killed || e->finished || !e->owner; });
}
