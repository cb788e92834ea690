#pragma once
// Value tweens stepped in game time, once per frame (after the components' frame and routines).
//
// Each tween belongs to a component and dies with it: once the owner is destroyed it is dropped
// without another step or its completion. A tween's time starts on the first frame step after it
// is made (the same frame when made during the components' frame). It waits out its delay, then
// steps every frame with the eased value — the first step at progress 0, the last exactly at the
// end value — and calls its completion once, right after the last step. Kill() stops it without
// completion.
// A tween with no duration jumps to its end value on its first step.
//
//   Tween::Int(*this, oldCoins, newCoins, 2.0f, [this](int v) { ShowCoins(v); }).SetEase(Ease::OutQuad);
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Object.h"
#include "platform/kit/Ease.h"
#include "platform/math/Vector2.h"
#include "platform/scene/EngineService.h"

class Component;
class Runtime;
class RectTransform;
class SceneNode;

class Tween : public EngineService {
    struct Entry;

public:
    class Handle {
    public:
        Handle() = default;
        Handle& SetEase(Ease ease);
        Handle& SetDelay(float seconds);  // counted from the tween's first frame
        Handle& OnComplete(std::function<void()> onComplete);
        void Kill();
        bool IsRunning() const;  // neither finished, killed nor orphaned

    private:
        friend class Tween;
        explicit Handle(std::weak_ptr<Entry> entry) : _entry(std::move(entry)) {}
        std::weak_ptr<Entry> _entry;
    };

    explicit Tween(Runtime& runtime) : _runtime(runtime) {}

    // The engine's tween service, added on first use.
    static Tween& Of(Runtime& runtime);

    static Handle Float(Component& owner, float from, float to, float duration, std::function<void(float)> onStep,
                        std::function<void()> onComplete = {});
    // Whole-number steps (rounded), delivered only when the number changes.
    static Handle Int(Component& owner, int from, int to, float duration, std::function<void(int)> onStep,
                      std::function<void()> onComplete = {});
    // Slides the anchored position from where it is when the tween starts (after its delay) to target.
    static Handle MoveAnchored(RectTransform& rectTransform, Vector2 target, float duration);

    // Kills every tween owned by a component of this node.
    static void KillAll(const SceneNode& node);
    size_t RunningCount() const;

    void Update() override;

private:
    struct Entry {
        Ref<Component> owner;
        bool seen = false;
        double created = 0;  // game time of its first frame
        float delay = 0;
        float duration = 0;
        Ease ease = Ease::Linear;
        bool started = false;
        bool killed = false;
        bool finished = false;
        std::function<void()> start;
        std::function<void(float eased)> step;
        std::function<void()> complete;
    };

    static Handle Add(Component& owner, float duration, std::function<void(float)> step,
                      std::function<void()> onComplete, std::function<void()> start = {});

    Runtime& _runtime;
    std::vector<std::shared_ptr<Entry>> _entries;
};
