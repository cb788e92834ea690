#pragma once
// The routines waiting for the next frame, in the order they waited. Every frame of a routine that
// waits a frame queues it here, so adding is inline in Routine.h. Waits made while a frame's waits
// are resumed go to the next frame; the two lists keep their capacity, so frames do not allocate.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

class FrameWaits {
public:
    struct Wait {
        uint32_t slot;
        uint32_t generation;
        std::coroutine_handle<> resume;
    };

    void Add(uint32_t slot, uint32_t generation, std::coroutine_handle<> resume) {
        _waiting.push_back({slot, generation, resume});
    }
    size_t Count() const { return _waiting.size(); }
    // Hands over the waits made so far. They stay valid until the next Take.
    const std::vector<Wait>& Take() {
        _taken.clear();
        _taken.swap(_waiting);
        return _taken;
    }

private:
    std::vector<Wait> _waiting;
    std::vector<Wait> _taken;
};
