/*
 * Routes each `send` to the part that was linked last, through one atomic pointer that the whole
 * process shares.
 */
#include "engine/java/JavaPart.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::atomic<JavaPart*> gLinked = nullptr;

}  // namespace

std::string JavaCall::signature() const {
    return std::string(className).append(".").append(method).append(descriptor);
}

JavaLink::JavaLink(JavaPart& part) : _previous(gLinked.exchange(&part)) {}

// Links must end in the reverse order of their making, or this brings back a part that is gone.
JavaLink::~JavaLink() {
    gLinked = _previous;
}

JavaValue JavaLink::send(const JavaCall& call) {
    if (JavaPart* part = gLinked) {
        if (std::optional<JavaValue> answer = part->call(call)) return std::move(*answer);
    }
    logError("Java method not found: %s", call.signature().c_str());
    return {};
}

}  // namespace engine
