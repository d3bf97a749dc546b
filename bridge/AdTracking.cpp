/*
 * Keeps no state, and `done` runs on the caller's stack before the request returns.
 */
#include "bridge/AdTracking.h"

namespace zumbra {

bool isAttRequired() {
    return false;
}

bool isAdTrackingDenied() {
    return false;
}

bool isAdTrackingGlobalDenied() {
    return false;
}

bool shouldRequestAdTrackingAuthorization() {
    return false;
}

void requestAdTrackingAuthorization(const std::function<void()>& done) {
    // Calling an empty `std::function` would throw, hence the test.
    if (done) done();
}

void requestAttAuthorization(const std::function<void()>& done) {
    if (done) done();
}

void requestAdTrackingLater() {}

void openAppTrackingSettings() {}

void openGlobalAdTracking() {}

}  // namespace zumbra
