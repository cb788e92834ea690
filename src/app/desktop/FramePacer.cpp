#include "app/desktop/FramePacer.h"

#include <algorithm>

FramePacer::FramePacer(std::uint64_t ticksPerSecond, Counter counter, Sleep sleep)
    : _ticksPerSecond(std::max<std::uint64_t>(ticksPerSecond, 1)), _counter(std::move(counter)),
      _sleep(std::move(sleep)), _last(_counter()), _deadline(_last) {}

std::uint64_t FramePacer::Ticks(double seconds) const {
    return static_cast<std::uint64_t>(std::max(seconds, 0.0) * static_cast<double>(_ticksPerSecond));
}

double FramePacer::WaitForNextFrame(double period) {
    std::uint64_t step = Ticks(period);
    _deadline += step;
    std::uint64_t now = _counter();
    if (now > _deadline + step) _deadline = now;
    // One reading per pass: the time left is worked out from the same reading that found the
    // deadline ahead, so it can never wrap round to a sleep of days.
    while (now < _deadline) {
        std::uint64_t left = std::min(_deadline - now, step);
        std::uint64_t millisecond = Ticks(0.001);
        _sleep(left > 2 * millisecond ? static_cast<std::uint32_t>((left - millisecond) * 1000 / _ticksPerSecond) : 0);
        now = _counter();
    }
    double frame = static_cast<double>(now - _last) / static_cast<double>(_ticksPerSecond);
    _last = now;
    return frame;
}
