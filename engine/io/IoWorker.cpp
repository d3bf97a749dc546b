/*
 * Runs queued tasks on one thread and posts each completion to the scheduler. One condition
 * variable serves both sides: the worker waits on it for a task it may run, `waitUntilIdle` for an
 * empty queue. The lock is free while a task runs, so more can be queued meanwhile.
 */
#include "engine/io/IoWorker.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine {

// The thread uses the other members as soon as it starts, so `_thread` has to stay the last one
// declared.
IoWorker::IoWorker() : _thread([this] { runTasks(); }) {}

IoWorker::~IoWorker() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void IoWorker::enqueue(std::function<void()> work, std::function<void()> done) {
    const std::lock_guard lock(_mutex);
    _tasks.push_back({std::move(work), std::move(done)});
    _changed.notify_all();
}

void IoWorker::waitUntilIdle() {
    assert(std::this_thread::get_id() != _thread.get_id());
    std::unique_lock lock(_mutex);
    if (_tasks.empty()) return;
    ++_waiters;
    _changed.notify_all();
    _changed.wait(lock, [this] { return _tasks.empty(); });
    --_waiters;
}

void IoWorker::holdWork() {
    const std::lock_guard lock(_mutex);
    _holdsWork = true;
}

void IoWorker::runTasks() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || mayRunTask(); });
        // Stopping ends the loop only once the queue is empty; until then tasks still run, held or
        // not.
        if (_tasks.empty()) return;
        // The emptied slot keeps the queue non-empty until the task has run and its completion is
        // posted, which `waitUntilIdle` relies on.
        Task task = std::exchange(_tasks.front(), {});
        lock.unlock();
        run(std::move(task));
        lock.lock();
        _tasks.pop_front();
        _changed.notify_all();
    }
}

void IoWorker::run(Task task) {
    try {
        task.work();
    } catch (const std::exception& error) {
        logError("A background task failed: %s", error.what());
    } catch (...) {
        logError("A background task failed");
    }
    // Posted even with no completion, because reference counts may only change on the engine thread.
    Scheduler::shared().post([task = std::move(task)] {
        if (task.done) task.done();
    });
}

}  // namespace engine
