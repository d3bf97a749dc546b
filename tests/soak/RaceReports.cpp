#include "tests/soak/RaceReports.h"

#include <atomic>

namespace {

std::atomic<int> printedReports{0};

}  // namespace

// The sanitizer calls this after it has printed each report; its own, weak one does nothing. Elsewhere it is
// never called.
extern "C" __attribute__((visibility("default"))) void __tsan_on_report(const void* /*report*/) {
    ++printedReports;
}

namespace soak {

int raceReports() {
    return printedReports.load();
}

}  // namespace soak
