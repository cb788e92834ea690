/*
 * Collects work under a mutex and runs it in posting order on the thread that calls Drain.
 */
#include "platform/engine/MainThreadQueue.h"

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        batch.swap(_pending);
    }
    // Runs outside the lock, so a job may call Post without deadlocking.
    for (auto& work : batch) work();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(_mutex);
    return _pending.empty();
}
