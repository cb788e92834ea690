/*
 * Runs routines from their first step to their release, and makes delayed calls by name. Start
 * binds a routine to a slot; each wait then records that slot with its generation, and ResumeDue
 * passes due waits through Resume, which drops the stale ones. Ending takes two steps: Finished
 * flags the slot during the final suspend, then Resume asks the owner to let go of the Routine,
 * whose destructor gives the slot back. Delayed calls use no slots and look up their owner when
 * they fall due.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

RoutineScheduler::RoutineScheduler(const double& gameTime, const double& unscaledTime)
    : _gameTime(gameTime), _unscaledTime(unscaledTime) {
    _slots.emplace_back();  // slot 0 is never used, so a zero handle names nothing
}

uint32_t RoutineScheduler::AcquireSlot(RoutineOwner* owner) {
    uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    // The generation is left alone here: ReleaseSlot already raised it, so handles and waits of
    // the slot's previous user do not match the new one.
    Slot& s = _slots[slot];
    s.inUse = true;
    s.finished = false;
    s.running = false;
    s.owner = owner;
    return slot;
}

void RoutineScheduler::ReleaseSlot(uint32_t slot) {
    // A second release would put the slot on the free list twice, and two routines would then
    // share it.
    if (slot == 0 || slot >= _slots.size() || !_slots[slot].inUse) return;
    Slot& s = _slots[slot];
    s.inUse = false;
    s.owner = nullptr;
    // A wait recorded with generation 1 no longer matches once this makes it 2.
    ++s.generation;
    _freeSlots.push_back(slot);
}

// Inline in the frame loop, which resumes most routines; the rare work after one is out of line.
inline void RoutineScheduler::Resume(uint32_t slot, uint32_t generation, std::coroutine_handle<> resume) {
    // This check must come before the handle is touched, because a stale wait's coroutine frame
    // may already be destroyed.
    if (!IsCurrent(slot, generation)) return;
    _slots[slot].running = true;
    ++_depth;
    resume.resume();
    --_depth;
    Slot& after = _slots[slot];  // the resume may have grown the slot table
    after.running = false;
    if (after.finished) [[unlikely]] AfterFinish(slot, generation);
    // Only the outermost resume flushes. If A starts B and B stops A, A's frame is still on the
    // call stack until both have returned.
    if (_depth == 0 && !_deferredStops.empty()) [[unlikely]] FlushDeferredStops();
}

// A routine that ran to its end goes from its owner's list.
void RoutineScheduler::AfterFinish(uint32_t slot, uint32_t generation) {
    const Slot& after = _slots[slot];
    // The owner destroys its Routine, which comes back through SlotDestroyed and frees the slot.
    if (after.inUse && after.generation == generation && after.owner) after.owner->ReleaseRoutine(slot);
}

void RoutineScheduler::FlushDeferredStops() {
    while (!_deferredStops.empty()) {
        // Destroying a routine runs the destructors of its locals. With the list moved out first,
        // a stop they add lands in the emptied member and is taken by the next pass.
        auto stops = std::move(_deferredStops);
        _deferredStops.clear();
    }
}

RoutineHandle RoutineScheduler::Start(Routine& routine, RoutineOwner* owner) {
    // The handle is copied because `routine` may sit in a vector that grows when the routine
    // starts another; the reference is not used after Resume.
    auto handle = routine.Handle();
    assert(handle && !handle.promise().scheduler && "a routine is started once");
    uint32_t slot = AcquireSlot(owner);
    // Taken before the first run, since the routine may end during it; the handle returned then
    // names a routine that is no longer alive.
    RoutineHandle result{slot, _slots[slot].generation};
    auto& promise = handle.promise();
    // The awaitables read these promise fields, so they are set before the coroutine first runs.
    promise.scheduler = this;
    promise.frames = &_frameWaits;
    promise.slot = slot;
    promise.generation = result.generation;
    Resume(slot, result.generation, handle);
    return result;
}

void RoutineScheduler::Stop(Routine&& routine) {
    uint32_t slot = routine.Handle() ? routine.Handle().promise().slot : 0;
    // A coroutine may be destroyed only while suspended, so one that is running, or has started
    // the one that is, must wait.
    if (slot != 0 && slot < _slots.size() && _slots[slot].running) {
        _deferredStops.push_back(std::move(routine));
        return;
    }
    // The local's destructor destroys the frame and releases the slot, which also makes its
    // pending waits stale.
    Routine dropped(std::move(routine));
}

bool RoutineScheduler::IsAlive(RoutineHandle handle) const {
    return handle.slot < _slots.size() && _slots[handle.slot].inUse && IsCurrent(handle.slot, handle.generation);
}

// Frame times and delays are sums of binary fractions: 18 frames of 1/60 s fall a hair short of
// 0.3 s. A wait is due once the clock is within a small fraction of a frame of its end, so n waits
// of d seconds take n x d.
constexpr double DueTolerance = 1e-4;

void RoutineScheduler::WaitSeconds(uint32_t slot, std::coroutine_handle<> resume, double seconds, bool realtime) {
    auto& heap = realtime ? _realtime : _timed;
    double now = realtime ? _unscaledTime : _gameTime;
    heap.push_back({now + seconds, _order++, slot, _slots[slot].generation, resume});
    // std::greater puts the earliest due time at the front; equal times go by `order`, so the wait
    // made first is resumed first.
    std::push_heap(heap.begin(), heap.end(), std::greater<>{});
}

void RoutineScheduler::WaitUntil(uint32_t slot, std::coroutine_handle<> resume, std::function<bool()> condition) {
    _conditions.push_back({slot, _slots[slot].generation, resume, std::move(condition)});
}

void RoutineScheduler::Finished(uint32_t slot) {
    if (slot < _slots.size()) _slots[slot].finished = true;
}

void RoutineScheduler::ResumeHeap(std::vector<TimedWait>& heap, double now) {
    while (!heap.empty() && heap.front().due <= now + DueTolerance) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>{});
        // The wait is copied and popped before the resume, because the routine may wait again and
        // push onto this same heap.
        TimedWait wait = heap.back();
        heap.pop_back();
        Resume(wait.slot, wait.generation, wait.resume);
    }
}

void RoutineScheduler::ResumeConditions() {
    // After the swap, conditions added by resumed routines go to the other list, so the vector
    // being walked never grows and the new ones are checked next frame.
    _conditionsResuming.swap(_conditions);
    for (auto& wait : _conditionsResuming) {
        // A stale condition is dropped without being called, since what it captured may be gone.
        if (!IsCurrent(wait.slot, wait.generation)) continue;
        if (wait.condition()) {
            Resume(wait.slot, wait.generation, wait.resume);
        } else {
            _conditions.push_back(std::move(wait));
        }
    }
    _conditionsResuming.clear();
}

void RoutineScheduler::ResumeDue() {
    // A nested call would Take again and clear the list being walked below.
    assert(_depth == 0 && "the engine resumes routines, not a routine");
    // Frame waits come first: a routine resumed further down that then waits a frame is queued for
    // the next frame instead of running again in this one.
    for (const FrameWaits::Wait& wait : _frameWaits.Take()) Resume(wait.slot, wait.generation, wait.resume);
    if (!_conditions.empty()) ResumeConditions();
    if (!_timed.empty()) ResumeHeap(_timed, _gameTime);
    if (!_realtime.empty()) ResumeHeap(_realtime, _unscaledTime);
}

void RoutineScheduler::AddInvoke(RoutineOwner* owner, const std::string& operation, double delay) {
    _invokes.push_back({_gameTime + delay, _order++, Ref<RoutineOwner>(owner), operation});
}

void RoutineScheduler::CancelInvokes(const RoutineOwner* owner, const std::string* operation) {
    std::erase_if(_invokes, [&](const PendingInvoke& invoke) {
        RoutineOwner* target = invoke.owner.Get();
        // Entries whose owner is gone are swept out too, whoever cancels. A null `operation`
        // matches all of the owner's calls.
        return !target || (target == owner && (!operation || invoke.operation == *operation));
    });
}

bool RoutineScheduler::IsInvoking(const RoutineOwner* owner, const std::string& operation) const {
    return std::any_of(_invokes.begin(), _invokes.end(), [&](const PendingInvoke& invoke) {
        return invoke.owner.Get() == owner && invoke.operation == operation;
    });
}

void RoutineScheduler::RunDueInvokes() {
    if (_invokes.empty()) return;
    // Due calls are moved out before any is made, so an operation may invoke again without
    // disturbing the loop; its new call stays for a later RunDueInvokes, even with no delay.
    std::vector<PendingInvoke> due;
    std::erase_if(_invokes, [&](PendingInvoke& invoke) {
        if (invoke.due > _gameTime + DueTolerance) return false;
        due.push_back(std::move(invoke));
        return true;
    });
    // When one long frame makes several calls due, one set for 0.1 s runs before one set for 0.2
    // s, whichever was added first.
    std::sort(due.begin(), due.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& invoke : due) {
        // The owner is looked up just before each call, as an earlier call may have destroyed it.
        if (RoutineOwner* target = invoke.owner.Get()) target->RunInvoke(invoke.operation);
    }
}
