#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace engine {

/// Has `destroy` called when the engine ends: after the scenes have left, while every service is still
/// there, and the latest first. Safe on any thread.
void atEngineEnd(std::function<void()> destroy);

/// Only `Engine` calls it.
void runEngineEndCallbacks();

/// The app's one `T`, made on first use from any thread. It lasts as long as the engine, so a new engine in
/// the same process starts afresh. Work that may ask for the object again belongs in a public `onCreated()`,
/// which is called right after the constructor.
template <class T>
T& singleton() {
    static std::atomic<T*> ready = nullptr;
    static T* made = nullptr;
    static std::recursive_mutex mutex;

    if (T* object = ready.load()) return *object;

    const std::lock_guard lock(mutex);
    if (!made) {
        made = new T();
        atEngineEnd([] {
            delete made;
            ready = made = nullptr;
        });
        if constexpr (requires { made->onCreated(); }) made->onCreated();
        ready = made;
    }
    return *made;
}

}  // namespace engine
