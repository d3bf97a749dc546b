/*
 * Forwards advertising calls to `kAdsClass` by method name, with the template argument naming the
 * result type. The names are plain strings, so the C++ compiler does not notice when one no longer
 * matches the Java side.
 */
#include "bridge/Ads.h"

#include "bridge/Display.h"
#include "bridge/JavaClasses.h"
#include "engine/java/Java.h"

namespace zumbra {

using engine::callJava;

bool isAdReady(int unit) {
    return callJava<bool>(kAdsClass, "isAdReady", unit);
}

void showAd(int unit, const std::string& name) {
    callJava(kAdsClass, "showAd", unit, name);
}

void showBanner() {
    // Some Java names differ from the C++ ones, as here and in `setGameLevelForAd`.
    callJava(kAdsClass, "showBannerAd");
}

void hideBanner() {
    callJava(kAdsClass, "hideBannerAd");
}

float getBannerHeight() {
    // The conversion reads the engine's view, which ties this call to the engine thread.
    return toDesignPoints(callJava<int>(kAdsClass, "getBannerHeight"));
}

bool isSubjectToGDPR() {
    return callJava<bool>(kAdsClass, "isSubjectToGDPR");
}

void showGdprDialog(bool requestedByPlayer) {
    callJava(kAdsClass, "showGdprDialog", requestedByPlayer);
}

void enableShowGdpr() {
    callJava(kAdsClass, "enableShowGdpr");
}

void setGameLevelForAd(int level) {
    callJava(kAdsClass, "setGameLevel", level);
}

void showAdDebugUI() {
    callJava(kAdsClass, "showAdDebugUI");
}

double getAdLTV() {
    return callJava<double>(kAdsClass, "getAdLTV");
}

int getAdTop30Count() {
    return callJava<int>(kAdsClass, "getAdTop30Count");
}

void initializeAd() {}

void grantGdprConsent() {}

void revokeGdprConsent() {}

}  // namespace zumbra
