#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace engine {

/// Writes that wait for the worker. Whoever needs one sooner carries it out, with those before it, on their
/// own thread: so nobody waits for the worker's other tasks, and the worker never waits for itself.
class WriteQueue {
public:
    /// `done` hears what `write` returned, on the engine thread. `write` must not come back to the queue.
    void add(const std::string& path, std::function<bool()> write, std::function<void(bool)> done);

    /// Returns when the writes so far to this file, or to anything in this folder, have been made.
    void finishFor(const std::string& path);

private:
    struct Write {
        uint64_t number = 0;
        std::string path;
        std::function<void()> run;
    };

    void finishUpTo(uint64_t number);
    /// Zero when there is none.
    uint64_t lastWaitingFor(const std::string& path);

    /// Held while a write is made, and taken before `_mutex`.
    std::mutex _writingMutex;
    std::mutex _mutex;
    /// The first one stays until it has been made.
    std::deque<Write> _writes;
    uint64_t _lastNumber = 0;
};

}  // namespace engine
