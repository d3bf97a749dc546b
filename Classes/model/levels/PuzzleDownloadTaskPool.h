#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Classes/model/levels/PuzzleDownloadTask.h"

/// The downloads that wait their turn, lowest priority number first. Each operation holds the pool's lock
/// for its whole run, and runs no callback.
class PuzzleDownloadTaskPool {
public:
    bool empty() const;
    bool contains(const std::string& id) const;

    void enqueue(const PuzzleDownloadTask& task);
    /// The pool must not be empty.
    PuzzleDownloadTask dequeue();

    // These do nothing when no task has the id.
    void setPriority(const std::string& id, int priority);
    void pushBackCallback(const std::string& id, const PuzzleDownloadTask::Callback& callback);

    void resortTasks();

private:
    // The caller holds the lock.
    PuzzleDownloadTask* find(const std::string& id);
    void sort();

    mutable std::mutex _mutex;
    std::vector<PuzzleDownloadTask> _tasks;
};
