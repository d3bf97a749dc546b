/*
 * Asks the Java platform class for facts about the app, the device and its identifiers. Nothing is
 * cached here, so each call crosses the bridge again, and an identifier that was empty earlier can
 * be there later.
 */
#include "bridge/Device.h"

#include "bridge/JavaClasses.h"
#include "engine/java/Java.h"

namespace zumbra {

using engine::callJava;

std::string getPackage() {
    return callJava<std::string>(kPlatformClass, "getPackage");
}

std::string getVersion() {
    return callJava<std::string>(kPlatformClass, "getVersion");
}

std::string getBuild() {
    return callJava<std::string>(kPlatformClass, "getBuild");
}

std::string getChannel() {
    return callJava<std::string>(kPlatformClass, "getChannel");
}

std::string getModel() {
    return callJava<std::string>(kPlatformClass, "getModel");
}

std::string getOsVersion() {
    return callJava<std::string>(kPlatformClass, "getOsVersion");
}

std::string getCountry() {
    return callJava<std::string>(kPlatformClass, "getCountry");
}

std::string getTimeZone() {
    return callJava<std::string>(kPlatformClass, "getTimeZone");
}

// A failed call gives an empty text, which does not equal "offline".
std::string getNetworkStatus() {
    return callJava<std::string>(kPlatformClass, "getNetworkStatus");
}

// Needs 64 bits, as an `int` ends at 2,147,483,647 bytes, about 2 GiB.
int64_t getFreeDiskSpaceInBytes() {
    return callJava<int64_t>(kPlatformClass, "getFreeDiskSpaceInBytes");
}

// Passed on just as Java gives it, without the `toDesignPoints` step that the banner height goes
// through.
float getScaledTouchSlop() {
    return callJava<float>(kPlatformClass, "getScaledTouchSlop");
}

int getLongPressTimeOut() {
    return callJava<int>(kPlatformClass, "getLongPressTimeOut");
}

std::string getFirebaseAnalyticsID() {
    return callJava<std::string>(kPlatformClass, "getFirebaseAnalyticsID");
}

std::string getAdjustId() {
    return callJava<std::string>(kPlatformClass, "getAdjustId");
}

std::string getGoogleAdId() {
    return callJava<std::string>(kPlatformClass, "getGoogleAdId");
}

}  // namespace zumbra
