#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace qelvar {

/// Listeners, not owned, in the order of adding. It may be changed while it notifies: one that leaves is not
/// called again, and one that joins waits for the next notification. Engine thread only.
template <class Listener>
class ListenerList {
public:
    /// A listener that is added twice is called twice.
    void add(Listener* listener) { _entries.push_back({listener, _nextSerial++}); }

    /// Removes the first occurrence, if any.
    void remove(const Listener* listener) {
        const auto entry = std::ranges::find(_entries, listener, &Entry::listener);
        if (entry != _entries.end()) _entries.erase(entry);
    }

    void clear() { _entries.clear(); }

    bool contains(const Listener* listener) const {
        return std::ranges::find(_entries, listener, &Entry::listener) != _entries.end();
    }
    bool empty() const { return _entries.empty(); }

    /// Calls a member of each listener, or a function that takes the listener, with these arguments.
    template <class Call, class... Args>
    void notify(Call call, const Args&... args) {
        const uint64_t end = _nextSerial;
        for (uint64_t next = 0;;) {
            const auto entry = std::ranges::lower_bound(_entries, next, {}, &Entry::serial);
            if (entry == _entries.end() || entry->serial >= end) return;
            next = entry->serial + 1;
            std::invoke(call, *entry->listener, args...);
        }
    }

private:
    struct Entry {
        Listener* listener;
        uint64_t serial;
    };

    std::vector<Entry> _entries;
    uint64_t _nextSerial = 0;
};

}  // namespace qelvar
