// Every target reads broken input by the million, and each refusal logs a line: those lines would drown
// libFuzzer's own report, so they are dropped.

#include <cstdint>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}
