/*
 * Keeps writes in numbered order and lets any thread carry them out. `add` also queues a worker
 * task that makes the writes up to its number, and `finishFor` may make them earlier on the
 * caller's thread, in which case the task finds nothing left to do.
 */
#include "engine/io/WriteQueue.h"

#include <filesystem>
#include <memory>

#include "engine/io/IoWorker.h"

namespace engine {
namespace {

/// One spelling for each path, ending in "/" so that a prefix is always a whole name.
std::string comparable(const std::string& path) {
    // With the closing slash, "save/" is a prefix of "save/a/" but not of "save2/".
    return std::filesystem::path(path + '/').lexically_normal();
}

}  // namespace

void WriteQueue::add(const std::string& path, std::function<bool()> write, std::function<void(bool)> done) {
    const auto succeeded = std::make_shared<bool>(false);
    // Held over both queues, so that the worker's tasks come in the order of the numbers.
    const std::lock_guard lock(_mutex);
    const uint64_t number = ++_lastNumber;
    _writes.push_back(
        {number, comparable(path), [succeeded, write = std::move(write)] { *succeeded = write(); }});
    // If another thread is making this write, the task blocks on `_writingMutex` until it is over,
    // so `succeeded` is set before the completion is posted.
    IoWorker::shared().enqueue([this, number] { finishUpTo(number); },
                               [succeeded, done = std::move(done)] {
                                   if (done) done(*succeeded);
                               });
}

void WriteQueue::finishFor(const std::string& path) {
    if (const uint64_t number = lastWaitingFor(path)) finishUpTo(number);
}

uint64_t WriteQueue::lastWaitingFor(const std::string& path) {
    const std::lock_guard lock(_mutex);
    if (_writes.empty()) return 0;
    const std::string prefix = comparable(path);
    // Searched from the back, so the first match is the newest write. Numbers start at 1, which
    // leaves 0 free for none.
    for (auto write = _writes.rbegin(); write != _writes.rend(); ++write) {
        if (write->path.starts_with(prefix)) return write->number;
    }
    return 0;
}

void WriteQueue::finishUpTo(uint64_t number) {
    while (true) {
        const std::lock_guard writing(_writingMutex);
        std::unique_lock lock(_mutex);
        if (_writes.empty() || _writes.front().number > number) return;
        // The reference outlives the unlock: `push_back` on a deque moves no element, and only the
        // holder of `_writingMutex` pops.
        const Write& write = _writes.front();
        lock.unlock();
        write.run();
        lock.lock();
        _writes.pop_front();
    }
}

}  // namespace engine
