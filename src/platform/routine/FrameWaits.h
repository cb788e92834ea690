#pragma once
// The routines waiting for the next frame, in the order they waited. Small enough for Routine.h, so
// a routine's `co_await NextFrame{}` queues itself without a call. Two buffers that keep their size:
// the one being resumed and the one collecting the waits made meanwhile, which therefore go to the
// next frame; no frame allocates.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

class FrameWaits {
public:
    struct Wait {
        uint32_t slot;
        uint32_t generation;
        std::coroutine_handle<> resume;
    };

    void Add(uint32_t slot, uint32_t generation, std::coroutine_handle<> resume) {
        // A tail call, so the fast path in every routine saves no registers.
        if (_next == _end) [[unlikely]] return AddGrowing(slot, generation, resume);
        *_next++ = {slot, generation, resume};
    }
    size_t Count() const { return static_cast<size_t>(_next - _begin); }
    // Hands over the waits made so far. They stay valid until the next Take.
    std::span<const Wait> Take() {
        std::span<const Wait> taken(_begin, _next);
        _takenBegin = _begin;
        _takenEnd = _next;
        _current ^= 1;
        _begin = _buffers[_current].waits.get();
        _next = _begin;
        _end = _buffers[_current].end;
        return taken;
    }

    // Clears the slot's waits, those handed over included: a routine that is stopped or has ended is
    // never resumed, and the resume loop needs no look at the slot.
    void Forget(uint32_t slot);

private:
    struct Buffer {
        std::unique_ptr<Wait[]> waits;
        Wait* end = nullptr;
    };
    void AddGrowing(uint32_t slot, uint32_t generation, std::coroutine_handle<> resume);

    // A routine reads _next and _end back soon after Take wrote them: kept apart, they are not written
    // by one wide store that a narrow read would stall on.
    Wait* _next = nullptr;
    Wait* _begin = nullptr;
    uint32_t _current = 0;
    Wait* _end = nullptr;
    Wait* _takenBegin = nullptr;
    Wait* _takenEnd = nullptr;
    Buffer _buffers[2];
};
