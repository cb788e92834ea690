#pragma once
// A routine is a C++20 coroutine owned by a component: straight-line game logic that waits and
// resumes later on the main thread.
//
//   Routine Splash::LoadMenuAfter(float delay) {
//       co_await Seconds(delay);
//       GetEngine().Scenes().LoadScene(1);
//   }
//   StartRoutine(LoadMenuAfter(3));
//
// Awaitables: Seconds (game time; time scale applies), SecondsRealtime (unscaled), NextFrame, Until
// (a condition checked once per frame) and another Routine (runs it to its end inside this one).
// Parameters are taken by value and coroutine lambdas capture nothing: a routine outlives the call
// that created it. Its owner destroys it when the node becomes inactive or is destroyed.
#include <cassert>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/routine/FrameWaits.h"

class RoutineScheduler;

// Names a running routine weakly: stopping a finished one does nothing.
struct RoutineHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        FrameWaits* frames = nullptr;
        uint32_t slot = 0;
        uint32_t generation = 0;  // the slot's while this routine lives
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> handle) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Done() const { return !_handle || _handle.done(); }
    std::coroutine_handle<promise_type> Handle() const { return _handle; }

    // Awaiting a routine runs it inside the awaiting one and resumes when it ends.
    bool await_ready() const noexcept { return Done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        auto& child = _handle.promise();
        auto& parent = awaiting.promise();
        child.scheduler = parent.scheduler;
        child.frames = parent.frames;
        child.slot = parent.slot;
        child.generation = parent.generation;
        child.continuation = awaiting;
        return _handle;
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> _handle;
};

// Awaitables. Each one registers the suspended routine with its scheduler.
struct Seconds {
    explicit Seconds(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const;
    void await_resume() const noexcept {}
};

struct SecondsRealtime {
    explicit SecondsRealtime(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const;
    void await_resume() const noexcept {}
};

// Inline: routines that wait a frame do so on every frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const {
        auto& promise = handle.promise();
        assert(promise.frames && "a routine must be started by a component before it waits");
        promise.frames->Add(promise.slot, promise.generation, handle);
    }
    void await_resume() const noexcept {}
};

// Registers a suspended routine's condition with its scheduler (for Until).
void WaitForCondition(std::coroutine_handle<Routine::promise_type> handle, std::function<bool()> condition);

// Waits until the condition holds, checked once per frame. g++ 12 destroys a temporary of a co_await
// expression a second time at a wrong address (GCC bug 100611), so awaiting a temporary Until
// is allowed only when its condition holds nothing that a destructor frees (a lambda capturing
// `this` or plain pointers); a condition that owns something is named first:
//   co_await Until([this] { return _ready; });
//   Until done([request] { return request->Finished(); });
//   co_await done;
template <class F>
struct Until {
    template <class G>
    explicit Until(G&& condition) : condition(std::forward<G>(condition)) {}
    F condition;

    struct Awaiter {
        Until* until;
        bool await_ready() const { return until->condition(); }
        void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const {
            WaitForCondition(handle, until->condition);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return {this}; }
    Awaiter operator co_await() && {
        static_assert(std::is_trivially_destructible_v<F>,
                      "a condition that owns something is awaited by name (see Until)");
        return {this};
    }
};
template <class F>
Until(F) -> Until<F>;
