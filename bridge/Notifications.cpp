/*
 * Forwards notification requests to the Java class named by kPlatformClass. Nothing is remembered
 * here, so the id given when scheduling is all that a later cancel has to go by.
 */
#include "bridge/Notifications.h"

#include "bridge/JavaClasses.h"
#include "engine/java/Java.h"

namespace zumbra {

using engine::callJava;

void requestAndroidNotificationPermission() {
    callJava(kPlatformClass, "requestNotificationPermission");
}

void requestNotificationAuthorization(const std::function<void()>& done) {
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    if (done) done();
}

bool isNotificationRejected() {
    return false;
}

void scheduleNotification(int id, int delay, const std::string& title, const std::string& text,
                          bool repeats) {
    callJava(kPlatformClass, "scheduleNotification", id, delay, title, text, repeats);
}

void cancelNotification(int id) {
    callJava(kPlatformClass, "cancelNotification", id);
}

}  // namespace zumbra
