package com.morbek.ad;

import com.morbek.zumbra.Zumbra;

/** The app's advertisement class as the game sees it. */
public final class ZumbraAds {
    static boolean isAdReady(int unit) { return unit == 4; }
    static void showAd(int unit, String name) { Zumbra.hear("showAd " + unit + " " + name); }
    static void showBannerAd() { Zumbra.hear("showBannerAd"); }
    static void hideBannerAd() { Zumbra.hear("hideBannerAd"); }
    static int getBannerHeight() { return 150; }
    static boolean isSubjectToGDPR() { return true; }
    static void showGdprDialog(boolean requestedByPlayer) { Zumbra.hear("showGdprDialog " + requestedByPlayer); }
    static void enableShowGdpr() { Zumbra.hear("enableShowGdpr"); }
    static void setGameLevel(int level) { Zumbra.hear("setGameLevel " + level); }
    static void showAdDebugUI() { Zumbra.hear("showAdDebugUI"); }
    static double getAdLTV() { return 0.25; }
    static int getAdTop30Count() { return 30; }

    static native boolean isAdEnabled();
    static native int canShowOpenAd();
    static native int getInstalledDays();
}
