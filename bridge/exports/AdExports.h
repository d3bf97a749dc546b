/*
 * Declares the native methods of three Java classes, through which they report an ad's progress to
 * the game and ask it for decisions. The Java runtime finds each by its exported name, which
 * spells out package, class and method, and C linkage keeps that name unmangled. Renaming one side
 * alone therefore compiles, but fails with an UnsatisfiedLinkError when Java calls the method.
 */
#pragma once

// The entry points for advertisements. The Java part calls them on the engine thread.

#include <jni.h>

extern "C" {

JNIEXPORT jboolean Java_com_morbek_ad_AdProvider_isRewardAd(JNIEnv*, jclass, jint unit);

JNIEXPORT void Java_com_morbek_ad_AdProvider_onRewardAdStarted(JNIEnv*, jclass);
JNIEXPORT void Java_com_morbek_ad_AdProvider_onRewardAdShowing(JNIEnv*, jclass);
JNIEXPORT void Java_com_morbek_ad_AdProvider_onRewardAdCompleted(JNIEnv*, jclass);
JNIEXPORT void Java_com_morbek_ad_AdProvider_onRewardAdClosed(JNIEnv*, jclass);
JNIEXPORT void Java_com_morbek_ad_AdProvider_onRewardAdFailed(JNIEnv*, jclass);

JNIEXPORT void Java_com_morbek_ad_AdProvider_onInterstitialShowing(JNIEnv*, jclass);
JNIEXPORT void Java_com_morbek_ad_AdProvider_onInterstitialClosed(JNIEnv*, jclass);

JNIEXPORT void Java_com_morbek_ad_OpenAd_onOpenAdShowing(JNIEnv*, jclass);
JNIEXPORT void Java_com_morbek_ad_OpenAd_onOpenAdClosed(JNIEnv*, jclass);

JNIEXPORT jboolean Java_com_morbek_ad_ZumbraAds_isAdEnabled(JNIEnv*, jclass);
/// A `qelvar::exp::OpenAdVerdict`: only 0 allows it.
JNIEXPORT jint Java_com_morbek_ad_ZumbraAds_canShowOpenAd(JNIEnv*, jclass);
JNIEXPORT jint Java_com_morbek_ad_ZumbraAds_getInstalledDays(JNIEnv*, jclass);

}  // extern "C"
