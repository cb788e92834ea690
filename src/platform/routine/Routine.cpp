/*
 * Connects a coroutine's waits, end and destruction to the scheduler. A wait hands over the
 * suspended handle together with the slot in its promise. An awaited routine shares its parent's
 * slot, so only a routine without a continuation reports the slot finished or gives it back.
 */
#include "platform/routine/Routine.h"

#include <cassert>
#include <exception>
#include <string>

#include "platform/base/Log.h"
#include "platform/routine/RoutineScheduler.h"

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> handle) noexcept {
    auto& promise = handle.promise();
    // Returning the parent's handle resumes it directly, in place of the child that just ended.
    if (promise.continuation) return promise.continuation;
    // This only flags the slot; the scheduler cleans up after the coroutine has returned control.
    if (promise.scheduler) promise.scheduler->Finished(promise.slot);
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the error is logged and nothing propagates into the frame loop.
    try {
        throw;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("Routine stopped by an exception: ") + error.what());
    } catch (...) {
        Debug::LogError("Routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old routine is destroyed at the end of this block, when this object already holds
        // the new one.
        Routine dropped(std::move(*this));
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (!_handle) return;
    auto& promise = _handle.promise();
    // The promise lives inside the coroutine frame, so what is needed later is copied out before
    // destroy().
    RoutineScheduler* scheduler = promise.scheduler;
    bool topLevel = !promise.continuation;
    uint32_t slot = promise.slot;
    _handle.destroy();
    // Releasing the slot for an awaited child would turn its parent's waits stale.
    if (scheduler && topLevel) scheduler->SlotDestroyed(slot);
}

namespace {
RoutineScheduler& SchedulerOf(std::coroutine_handle<Routine::promise_type> handle) {
    assert(handle.promise().scheduler && "a routine must be started by a component before it waits");
    return *handle.promise().scheduler;
}
}  // namespace

void Seconds::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const {
    SchedulerOf(handle).WaitSeconds(handle.promise().slot, handle, seconds, false);
}

void SecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const {
    SchedulerOf(handle).WaitSeconds(handle.promise().slot, handle, seconds, true);
}

void WaitForCondition(std::coroutine_handle<Routine::promise_type> handle, std::function<bool()> condition) {
    SchedulerOf(handle).WaitUntil(handle.promise().slot, handle, std::move(condition));
}
