#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Error };

// One line each, formatted as by printf. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// Lines below this level are not printed. It starts at `Info`.
void setLogLevel(LogLevel level);

/// Takes lines of every level in place of standard error; an empty sink restores that.
/// It is called under the log's lock, so it must not log.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace engine
