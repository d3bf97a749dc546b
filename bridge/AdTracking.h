#pragma once

#include <functional>

namespace zumbra {

// This platform has no tracking prompt. So every question is answered with false, a request calls `done` at
// once when it is set, and the rest does nothing.

bool isAttRequired();
bool isAdTrackingDenied();
bool isAdTrackingGlobalDenied();
bool shouldRequestAdTrackingAuthorization();

void requestAdTrackingAuthorization(const std::function<void()>& done);
void requestAttAuthorization(const std::function<void()>& done);

void requestAdTrackingLater();
void openAppTrackingSettings();
void openGlobalAdTracking();

}  // namespace zumbra
