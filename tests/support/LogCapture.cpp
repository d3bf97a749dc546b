/*
 * Routes the engine's log into two buffers under one mutex: the whole text, which only grows, and
 * the error lines, which takeErrors() hands over and empties.
 */
#include "tests/support/LogCapture.h"

#include <utility>

#include "engine/core/Log.h"

namespace tests {

LogCapture::LogCapture() {
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        const std::lock_guard lock(_mutex);
        _text.append(line).append("\n");
        if (level == engine::LogLevel::Error) _errors.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The sink captured `this`, so it has to go before the members do.
    engine::setLogSink({});
}

std::vector<std::string> LogCapture::takeErrors() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_errors, {});
}

std::string LogCapture::text() {
    const std::lock_guard lock(_mutex);
    return _text;
}

}  // namespace tests
