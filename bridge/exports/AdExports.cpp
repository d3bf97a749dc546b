/*
 * Relays the progress of ads from Java to the AdManager singleton, and answers Java's questions
 * about ads. The callbacks for reward, interstitial and open ads carry no argument, so the manager
 * has to know by itself which ad they concern. The test for a rewarded unit goes past the manager
 * and asks AdUnit by number.
 */
#include "bridge/exports/AdExports.h"

#include "Classes/online/AdManager.h"

jboolean Java_com_morbek_ad_AdProvider_isRewardAd(JNIEnv*, jclass, jint unit) {
    return AdUnit::isRewarded(unit);
}

void Java_com_morbek_ad_AdProvider_onRewardAdStarted(JNIEnv*, jclass) {
    AdManager::shared().onRewardAdStarted();
}

void Java_com_morbek_ad_AdProvider_onRewardAdShowing(JNIEnv*, jclass) {
    AdManager::shared().onRewardAdShowing();
}

void Java_com_morbek_ad_AdProvider_onRewardAdCompleted(JNIEnv*, jclass) {
    AdManager::shared().onRewardAdCompleted();
}

void Java_com_morbek_ad_AdProvider_onRewardAdClosed(JNIEnv*, jclass) {
    AdManager::shared().onRewardAdClosed();
}

void Java_com_morbek_ad_AdProvider_onRewardAdFailed(JNIEnv*, jclass) {
    AdManager::shared().onRewardAdFailed();
}

void Java_com_morbek_ad_AdProvider_onInterstitialShowing(JNIEnv*, jclass) {
    AdManager::shared().onInterstitialShowing();
}

void Java_com_morbek_ad_AdProvider_onInterstitialClosed(JNIEnv*, jclass) {
    AdManager::shared().onInterstitialClosed();
}

void Java_com_morbek_ad_OpenAd_onOpenAdShowing(JNIEnv*, jclass) {
    AdManager::shared().onOpenAdShowing();
}

void Java_com_morbek_ad_OpenAd_onOpenAdClosed(JNIEnv*, jclass) {
    AdManager::shared().onOpenAdClosed();
}

jboolean Java_com_morbek_ad_ZumbraAds_isAdEnabled(JNIEnv*, jclass) {
    return AdManager::shared().isEnabled();
}

jint Java_com_morbek_ad_ZumbraAds_canShowOpenAd(JNIEnv*, jclass) {
    // JNI has no type for a C++ enum, so the verdict crosses as its number, and renumbering it
    // would change what Java reads.
    return static_cast<jint>(AdManager::shared().canShowOpenAd());
}

jint Java_com_morbek_ad_ZumbraAds_getInstalledDays(JNIEnv*, jclass) {
    return AdManager::shared().getInstalledDays();
}
