/*
 * Holds the slower paths of the frame wait queue: cancelling a slot's entries and enlarging the
 * buffer being filled.
 */
#include "platform/routine/FrameWaits.h"

#include <algorithm>

// Handles are emptied in place, not erased, so a span already handed out by Take keeps its length
// and order while being walked.
void FrameWaits::Forget(uint32_t slot) {
    for (Wait* wait = _begin; wait != _next; ++wait) {
        if (wait->slot == slot) wait->resume = {};
    }
    for (Wait* wait = _takenBegin; wait != _takenEnd; ++wait) {
        if (wait->slot == slot) wait->resume = {};
    }
}

void FrameWaits::AddGrowing(uint32_t slot, uint32_t generation, std::coroutine_handle<> resume) {
    size_t count = Count();
    // 16 entries at first, then double: a full 16 becomes 32.
    size_t capacity = std::max<size_t>(16, count * 2);
    Buffer& buffer = _buffers[_current];
    auto grown = std::make_unique<Wait[]>(capacity);
    std::copy_n(_begin, count, grown.get());
    buffer.waits = std::move(grown);
    buffer.end = buffer.waits.get() + capacity;
    _begin = buffer.waits.get();
    _next = _begin + count;
    _end = buffer.end;
    *_next++ = {slot, generation, resume};
}
