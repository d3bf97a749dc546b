#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace tests {

/// Collects the engine's log for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The error lines since the last call.
    std::vector<std::string> takeErrors();
    /// Every line so far, of any level.
    std::string text();

private:
    std::mutex _mutex;
    std::vector<std::string> _errors;
    std::string _text;
};

}  // namespace tests
