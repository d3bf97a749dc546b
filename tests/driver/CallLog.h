#pragma once

#include <nlohmann/json_fwd.hpp>

#include <mutex>
#include <vector>

#include "engine/java/JavaPart.h"
#include "engine/net/Http.h"

namespace tests {

/// What has left the game, in order. Safe on any thread.
class CallLog {
public:
    CallLog();
    ~CallLog();

    void noteJava(const engine::JavaCall& call);
    void noteSound(const std::string& path);
    void noteRequest(const engine::HttpRequest& request);

    /// An array of the calls since the last time.
    nlohmann::json take();

private:
    void note(nlohmann::json call);

    std::mutex _mutex;
    std::vector<nlohmann::json> _calls;
};

}  // namespace tests
