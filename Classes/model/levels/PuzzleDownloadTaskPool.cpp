/*
 * Keeps the waiting downloads in a vector that is sorted again after each insertion or change of
 * priority, so that the next one is always in front. Public methods take the lock, private helpers
 * rely on it.
 */
#include "Classes/model/levels/PuzzleDownloadTaskPool.h"

#include <algorithm>
#include <cassert>

bool PuzzleDownloadTaskPool::empty() const {
    // The lock covers this call only. Whoever tests for emptiness and then dequeues must be the
    // only one that takes tasks out.
    const std::lock_guard lock(_mutex);
    return _tasks.empty();
}

bool PuzzleDownloadTaskPool::contains(const std::string& id) const {
    const std::lock_guard lock(_mutex);
    return std::ranges::find(_tasks, id, &PuzzleDownloadTask::id) != _tasks.end();
}

void PuzzleDownloadTaskPool::enqueue(const PuzzleDownloadTask& task) {
    const std::lock_guard lock(_mutex);
    _tasks.push_back(task);
    sort();
}

PuzzleDownloadTask PuzzleDownloadTaskPool::dequeue() {
    const std::lock_guard lock(_mutex);
    assert(!_tasks.empty());
    PuzzleDownloadTask task = std::move(_tasks.front());
    _tasks.erase(_tasks.begin());
    return task;
}

void PuzzleDownloadTaskPool::setPriority(const std::string& id, int priority) {
    const std::lock_guard lock(_mutex);
    if (PuzzleDownloadTask* task = find(id)) task->priority = priority;
    sort();
}

void PuzzleDownloadTaskPool::pushBackCallback(const std::string& id,
                                              const PuzzleDownloadTask::Callback& callback) {
    const std::lock_guard lock(_mutex);
    if (PuzzleDownloadTask* task = find(id)) task->callbacks.push_back(callback);
}

void PuzzleDownloadTaskPool::resortTasks() {
    const std::lock_guard lock(_mutex);
    sort();
}

// The pointer leads into the vector, so it is good only under the lock and until the tasks are
// moved.
PuzzleDownloadTask* PuzzleDownloadTaskPool::find(const std::string& id) {
    const auto task = std::ranges::find(_tasks, id, &PuzzleDownloadTask::id);
    return task == _tasks.end() ? nullptr : &*task;
}

void PuzzleDownloadTaskPool::sort() {
    // Stable, so equal priorities keep their order of arrival. Of the priorities 7, 0, 7, the 0
    // moves to the front and the first 7 stays ahead of the second.
    std::ranges::stable_sort(_tasks, {}, &PuzzleDownloadTask::priority);
}
