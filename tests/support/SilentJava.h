#pragma once

#include <atomic>

#include "engine/java/JavaPart.h"

namespace tests {

/// Takes every call and does nothing: it is for the test to end an advertisement.
struct SilentJava : engine::JavaPart {
    std::optional<engine::JavaValue> call(const engine::JavaCall& call) override {
        adRequests += call.method == "showAd";
        return engine::JavaValue();
    }

    std::atomic<int> adRequests = 0;
};

/// A fixture's first base, so that the link outlives the engine.
struct WithSilentJava {
    SilentJava java;
    engine::JavaLink link{java};
};

}  // namespace tests
