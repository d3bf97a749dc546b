#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "server/Fault.h"
#include "server/Reply.h"

namespace server {

/// Whether a whole path fits a pattern in which "*" stands for any text.
bool fitsPattern(const std::string& path, const std::string& pattern);

/// The faults that a test has asked for, and the requests that they hold (see `LocalServer`). Safe on any
/// thread.
class Faults {
public:
    /// The reply of `answer`, or what a fault makes of it. Blocks while the request is held.
    Reply apply(const std::string& path, const std::function<Reply()>& answer);

    void add(const std::string& pattern, const Fault& fault);
    void clear();
    void release(const std::string& pattern);
    void dropHeld();
    int heldCount() const;

private:
    struct Rule {
        std::string pattern;
        Fault fault;
    };

    enum class Fate { Waiting, Released, Dropped };

    struct Held {
        std::string path;
        Fate fate = Fate::Waiting;
    };

    /// The fault that strikes this request, once it is no longer held.
    Fault await(const std::string& path);
    /// Needs the lock.
    void decide(const std::string& pattern, Fate fate);

    mutable std::mutex _mutex;
    std::condition_variable _decided;
    /// Latest first.
    std::vector<Rule> _rules;
    /// Each belongs to the thread that waits on it.
    std::vector<Held*> _held;
};

}  // namespace server
