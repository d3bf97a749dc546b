#pragma once

// What the thread sanitizer has found in this process. A build without it finds nothing.

namespace soak {

/// The races and other thread faults that the sanitizer has printed so far, leaving out those that its
/// suppressions name. Safe on any thread.
int raceReports();

}  // namespace soak
