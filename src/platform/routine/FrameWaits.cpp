#include "platform/routine/FrameWaits.h"

#include <algorithm>

void FrameWaits::AddGrowing(uint32_t slot, uint32_t generation, std::coroutine_handle<> resume) {
    size_t count = Count();
    size_t capacity = std::max<size_t>(16, count * 2);
    auto grown = std::make_unique<Wait[]>(capacity);
    std::copy_n(_waiting.get(), count, grown.get());
    _waiting = std::move(grown);
    _next = _waiting.get() + count;
    _end = _waiting.get() + capacity;
    *_next++ = {slot, generation, resume};
}
