#include "engine/core/Singleton.h"

#include <vector>

#include "engine/core/RefCounted.h"

namespace engine {

namespace {

std::mutex gMutex;
std::vector<std::function<void()>> gCallbacks;

std::function<void()> takeLatest() {
    const std::lock_guard lock(gMutex);
    if (gCallbacks.empty()) return {};
    auto callback = std::move(gCallbacks.back());
    gCallbacks.pop_back();
    return callback;
}

}  // namespace

void atEngineEnd(std::function<void()> destroy) {
    const std::lock_guard lock(gMutex);
    gCallbacks.push_back(std::move(destroy));
}

void runEngineEndCallbacks() {
    // A destructor may ask for a singleton that has gone already, which is then made and ended again.
    while (const auto callback = takeLatest()) {
        callback();
        drainAutoreleasePool();
    }
}

}  // namespace engine
