#pragma once
// Work handed to the main thread from any thread (SDK callbacks, downloads).
// The engine drains it once per frame, before components run.
#include <functional>
#include <mutex>
#include <vector>

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted while draining waits for the next drain.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};
