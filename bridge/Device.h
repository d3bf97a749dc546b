#pragma once

#include <cstdint>
#include <string>

namespace zumbra {

std::string getPackage();
std::string getVersion();
std::string getBuild();
/// The store or other channel that the app came from.
std::string getChannel();

std::string getModel();
std::string getOsVersion();
std::string getCountry();
std::string getTimeZone();
/// Exactly "offline" when there is no connection.
std::string getNetworkStatus();
int64_t getFreeDiskSpaceInBytes();
float getScaledTouchSlop();
int getLongPressTimeOut();

// Each is empty while it is not known.
std::string getFirebaseAnalyticsID();
std::string getAdjustId();
std::string getGoogleAdId();

}  // namespace zumbra
