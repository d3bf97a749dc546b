#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

#include "engine/core/Service.h"

namespace engine {

/// The one background thread for input and output. It runs work one piece at a time, in the order of
/// queueing. Safe on any thread. Destroying it finishes the work that is queued, but not the completions.
///
/// The functions given to it are destroyed on the engine thread, so they may hold a `RefPtr`; the work must
/// not copy one that the engine thread also uses.
class IoWorker : public Service<IoWorker> {
public:
    IoWorker();
    ~IoWorker();

    /// `done` follows in a later frame, on the engine thread, even if the work threw (which is logged).
    void enqueue(std::function<void()> work, std::function<void()> done = {});

    /// Like `enqueue`, but `done` gets what the work returned, or a default value if it threw.
    template <class Work, class Done>
    void enqueueForResult(Work work, Done done) {
        auto result = std::make_shared<std::invoke_result_t<Work&>>();
        enqueue([result, work = std::move(work)]() mutable { *result = work(); },
                [result, done = std::move(done)]() mutable { done(std::move(*result)); });
    }

    /// Returns when no work is left and the completions are posted. Not for the worker's own thread.
    void waitUntilIdle();

    /// From now on work runs only during `waitUntilIdle` and destruction, and so never alongside the engine
    /// thread. For runs that must repeat exactly.
    void holdWork();

private:
    struct Task {
        std::function<void()> work;
        std::function<void()> done;
    };

    /// Needs the lock.
    bool mayRunTask() const { return !_tasks.empty() && (!_holdsWork || _waiters > 0); }
    void runTasks();
    static void run(Task task);

    std::mutex _mutex;
    std::condition_variable _changed;
    /// The first one stays, emptied, while it runs.
    std::deque<Task> _tasks;
    bool _stopping = false;
    bool _holdsWork = false;
    int _waiters = 0;
    std::thread _thread;
};

}  // namespace engine
