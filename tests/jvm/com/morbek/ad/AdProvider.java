package com.morbek.ad;

/** Tells the game how its advertisements go. */
public final class AdProvider {
    static native boolean isRewardAd(int unit);
    static native void onRewardAdStarted();
    static native void onRewardAdShowing();
    static native void onRewardAdCompleted();
    static native void onRewardAdClosed();
    static native void onRewardAdFailed();
    static native void onInterstitialShowing();
    static native void onInterstitialClosed();
}
