#pragma once
// Resumes suspended routines when their wait is over. Owned by the Engine.
//
// Timed waits sit in a heap ordered by due time, so a waiting routine is not touched until it is due;
// frame waits and conditions are lists walked once per frame. Every top-level routine has a slot;
// stopping it bumps the slot's generation, which turns its pending waits stale.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/routine/FrameWaits.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineOwner.h"

class RoutineScheduler {
public:
    RoutineScheduler(const double& gameTime, const double& unscaledTime);

    // Binds a new top-level routine to a slot and runs it until it first waits.
    RoutineHandle Start(Routine& routine, RoutineOwner* owner);
    // Destroys the routine, or defers that until the routine currently running returns control.
    void Stop(Routine&& routine);
    bool IsAlive(RoutineHandle handle) const;
    uint32_t SlotOf(const Routine& routine) const { return routine.Handle().promise().slot; }

    void WaitSeconds(uint32_t slot, std::coroutine_handle<> resume, double seconds, bool realtime);
    // Frame waits go straight into FrameWaits, from NextFrame.
    void WaitUntil(uint32_t slot, std::coroutine_handle<> resume, std::function<bool()> condition);
    void Finished(uint32_t slot);
    void SlotDestroyed(uint32_t slot) { ReleaseSlot(slot); }

    // Called once per frame by the engine: frame waits, conditions, then due timed waits.
    void ResumeDue();

    // Timed calls of an operation by name.
    void AddInvoke(RoutineOwner* owner, const std::string& operation, double delay);  // checked by the caller
    void CancelInvokes(const RoutineOwner* owner, const std::string* operation);
    bool IsInvoking(const RoutineOwner* owner, const std::string& operation) const;
    void RunDueInvokes();

    size_t WaitingCount() const { return _timed.size() + _realtime.size() + _frameWaits.Count() + _conditions.size(); }

private:
    struct Slot {
        uint32_t generation = 1;
        bool inUse = false;
        bool finished = false;
        bool running = false;  // being resumed now, perhaps with others started inside it
        RoutineOwner* owner = nullptr;
    };
    struct TimedWait {
        double due;
        uint64_t order;
        uint32_t slot;
        uint32_t generation;
        std::coroutine_handle<> resume;
        bool operator>(const TimedWait& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };
    struct ConditionWait {
        uint32_t slot;
        uint32_t generation;
        std::coroutine_handle<> resume;
        std::function<bool()> condition;
    };
    struct PendingInvoke {
        double due;
        uint64_t order;
        Ref<RoutineOwner> owner;
        std::string operation;
    };

    uint32_t AcquireSlot(RoutineOwner* owner);
    void ReleaseSlot(uint32_t slot);
    // A wait made by a routine that has since been stopped or ended is stale: releasing its slot
    // gave the slot a new generation, or it is marked finished.
    bool IsCurrent(uint32_t slot, uint32_t generation) const {
        const Slot& s = _slots[slot];
        return s.generation == generation && !s.finished;
    }
    // The one way a routine is resumed.
    void Resume(uint32_t slot, uint32_t generation, std::coroutine_handle<> resume);
    void AfterFinish(uint32_t slot, uint32_t generation);
    void FlushDeferredStops();
    void ResumeConditions();
    void ResumeHeap(std::vector<TimedWait>& heap, double now);

    const double& _gameTime;
    const double& _unscaledTime;
    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<TimedWait> _timed;
    std::vector<TimedWait> _realtime;
    FrameWaits _frameWaits;
    std::vector<ConditionWait> _conditions;
    std::vector<ConditionWait> _conditionsResuming;
    std::vector<PendingInvoke> _invokes;
    // Resumes under way: a routine may start another, which runs at once inside it.
    int _depth = 0;
    // Routines stopped while they ran: destroyed once control is back with the scheduler.
    std::vector<Routine> _deferredStops;
    uint64_t _order = 0;
};
