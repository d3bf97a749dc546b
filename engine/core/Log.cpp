/*
 * Formats a message, blanks its control characters and passes it to the sink, or else to standard
 * error if its level is high enough. One mutex guards the sink, the level and the output, so lines
 * from several threads do not mix.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

std::mutex gMutex;
LogLevel gLevel = LogLevel::Info;
std::function<void(LogLevel, std::string_view)> gSink;

void writeLine(LogLevel level, const char* format, va_list arguments) {
    char* line = nullptr;
    if (vasprintf(&line, format, arguments) < 0) return;
    // Lines quote files and replies, which must not break them up or steer the terminal.
    for (char* c = line; *c; ++c) {
        // Without the cast, bytes of UTF-8 text above 0x7F would be negative where `char` is
        // signed, and would be blanked too.
        if (static_cast<unsigned char>(*c) < ' ') *c = ' ';
    }
    const std::lock_guard lock(gMutex);
    if (gSink) {
        // The sink gets a view of a buffer that is freed below, so it must copy what it keeps.
        gSink(level, line);
    } else if (level >= gLevel) {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line);
    }
    std::free(line);
}

}  // namespace

void logDebug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    writeLine(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void logInfo(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    writeLine(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    writeLine(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void setLogLevel(LogLevel level) {
    const std::lock_guard lock(gMutex);
    gLevel = level;
}

void setLogSink(std::function<void(LogLevel, std::string_view)> sink) {
    const std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

}  // namespace engine
