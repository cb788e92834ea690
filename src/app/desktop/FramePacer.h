#pragma once
// Paces the window's frames at a target rate by successive deadlines: each frame's deadline is one
// period after the last, so a late wake-up is made up next frame; after a stall of more than a
// period they restart from now. The wait sleeps most of the time left and yields the last
// millisecond. Never asks for a sleep longer than one period, however the counter moves between reads.
#include <cstdint>
#include <functional>

class FramePacer {
public:
    using Counter = std::function<std::uint64_t()>;       // monotonic ticks
    using Sleep = std::function<void(std::uint32_t milliseconds)>;

    FramePacer(std::uint64_t ticksPerSecond, Counter counter, Sleep sleep);

    // Waits for the next deadline at PERIOD seconds and returns the seconds since the last return
    // (or since construction): the frame time, unclamped.
    double WaitForNextFrame(double period);

private:
    std::uint64_t Ticks(double seconds) const;

    std::uint64_t _ticksPerSecond;
    Counter _counter;
    Sleep _sleep;
    std::uint64_t _last;
    std::uint64_t _deadline;
};
