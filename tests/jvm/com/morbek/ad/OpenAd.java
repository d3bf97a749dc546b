package com.morbek.ad;

/** Tells the game of the advertisement shown as the app opens. */
public final class OpenAd {
    static native void onOpenAdShowing();
    static native void onOpenAdClosed();
}
