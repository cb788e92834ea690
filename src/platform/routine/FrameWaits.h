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
#include <utility>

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
    size_t Count() const { return static_cast<size_t>(_next - _waiting.get()); }
    // Hands over the waits made so far. They stay valid until the next Take.
    std::span<const Wait> Take() {
        std::span<const Wait> taken(_waiting.get(), _next);
        std::swap(_waiting, _resuming);
        std::swap(_end, _resumingEnd);
        _next = _waiting.get();
        return taken;
    }

private:
    void AddGrowing(uint32_t slot, uint32_t generation, std::coroutine_handle<> resume);

    std::unique_ptr<Wait[]> _waiting;
    Wait* _next = nullptr;
    Wait* _end = nullptr;
    std::unique_ptr<Wait[]> _resuming;
    Wait* _resumingEnd = nullptr;
};
