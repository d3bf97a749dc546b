#pragma once

#include <cassert>

namespace engine {

/// Base of the engine's one-of-a-kind objects. `Engine` owns them; while one lives, `shared()` finds it.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& shared() {
        assert(_instance && "the engine is not running");
        return *static_cast<T*>(_instance);
    }

    /// For destructors that may run after the engine is gone.
    static T* ifRunning() { return static_cast<T*>(_instance); }

protected:
    Service() {
        assert(!_instance && "one engine at a time");
        _instance = this;
    }
    ~Service() { _instance = nullptr; }

private:
    static inline Service* _instance = nullptr;
};

}  // namespace engine
