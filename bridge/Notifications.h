#pragma once

#include <functional>
#include <string>

namespace zumbra {

void requestAndroidNotificationPermission();
/// Asks nothing on this platform: `done`, when set, is called at once.
void requestNotificationAuthorization(const std::function<void()>& done);
/// Always false.
bool isNotificationRejected();

void scheduleNotification(int id, int delay, const std::string& title, const std::string& text, bool repeats);
void cancelNotification(int id);

}  // namespace zumbra
