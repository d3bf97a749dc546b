#pragma once

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

namespace server {

/// The last thousand of something, oldest first. Safe on any thread.
template <class T>
class History {
public:
    void add(T item) {
        const std::lock_guard lock(_mutex);
        append(std::move(item));
    }

    /// False, and nothing is added, when it holds an equal one.
    bool addIfNew(T item) {
        const std::lock_guard lock(_mutex);
        if (std::ranges::find(_items, item) != _items.end()) return false;
        append(std::move(item));
        return true;
    }

    bool contains(const T& item) const {
        const std::lock_guard lock(_mutex);
        return std::ranges::find(_items, item) != _items.end();
    }

    std::vector<T> items() const {
        const std::lock_guard lock(_mutex);
        return {_items.begin(), _items.end()};
    }

    void clear() {
        const std::lock_guard lock(_mutex);
        _items.clear();
    }

private:
    static constexpr size_t kCapacity = 1000;

    void append(T item) {
        if (_items.size() == kCapacity) _items.pop_front();
        _items.push_back(std::move(item));
    }

    mutable std::mutex _mutex;
    std::deque<T> _items;
};

}  // namespace server
