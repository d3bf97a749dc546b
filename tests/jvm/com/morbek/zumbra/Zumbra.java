package com.morbek.zumbra;

import java.util.ArrayList;
import java.util.List;

/** The app's platform class as the game sees it: each method notes how it was called. */
public final class Zumbra {
    private static final List<String> heard = new ArrayList<>();
    /** What each text getter answers, with a character outside the Basic Multilingual Plane. */
    static final String TEXT = "t😀";

    public static synchronized void hear(String call) { heard.add(call); }

    /** Everything heard since the last time, one call a line. */
    static synchronized String takeHeard() {
        final String all = String.join("\n", heard);
        heard.clear();
        return all;
    }

    static void onFirebaseEvent(String name) { hear("onFirebaseEvent " + name); }
    static void onFirebaseEvent(String name, String params) { hear("onFirebaseEvent " + name + " " + params); }
    static void setFirebaseUserProperty(String name, String value) { hear("setFirebaseUserProperty " + name + " " + value); }
    static void showFirebaseInstallationToken() { hear("showFirebaseInstallationToken"); }
    static void showFirebaseRemoteConfigs() { hear("showFirebaseRemoteConfigs"); }
    static void onThinkingEvent(String name) { hear("onThinkingEvent " + name); }
    static void onThinkingEvent(String name, String params) { hear("onThinkingEvent " + name + " " + params); }
    static void setThinkingUserProperty(String name, int value) { hear("setThinkingUserProperty " + name + " I" + value); }
    static void setThinkingUserProperty(String name, double value) { hear("setThinkingUserProperty " + name + " D"); }
    static void setThinkingUserProperty(String name, String value) { hear("setThinkingUserProperty " + name + " " + value); }
    static String getThinkingDistinctId() { return TEXT; }
    static void showThinkingDeviceId() { hear("showThinkingDeviceId"); }
    static void onAdjustEvent(String token, String params) { hear("onAdjustEvent " + token + " " + params); }

    static String getPackage() { return TEXT; }
    static String getVersion() { return TEXT; }
    static String getBuild() { return TEXT; }
    static String getChannel() { return TEXT; }
    static String getModel() { return TEXT; }
    static String getOsVersion() { return TEXT; }
    static String getCountry() { return TEXT; }
    static String getTimeZone() { return TEXT; }
    /** Java may answer null where the game expects text. */
    static String getNetworkStatus() { return null; }
    static long getFreeDiskSpaceInBytes() { return 1L << 40; }
    static float getScaledTouchSlop() { return 8.5f; }
    static int getLongPressTimeOut() { return 500; }
    static String getFirebaseAnalyticsID() { return TEXT; }
    static String getAdjustId() { return TEXT; }
    static String getGoogleAdId() { return TEXT; }

    static void pickImage() { hear("pickImage"); }
    static void saveImageToGallery(String path, String title, String description) {
        hear("saveImageToGallery " + path + " " + title + " " + description);
    }
    static void vibrate() { hear("vibrate"); }
    static void vibrateOneShot(long milliseconds, int amplitude) { hear("vibrateOneShot " + milliseconds + " " + amplitude); }
    static void performHapticFeedback() { hear("performHapticFeedback"); }

    static void openLink(String url) { hear("openLink " + url); }
    static void openSetting() { hear("openSetting"); }
    static boolean isAppInstalled(String name) { return name.equals(TEXT); }
    static void rateApp() { hear("rateApp"); }
    static void rateInApp() { hear("rateInApp"); }
    static void share(int platform, String title, String text, String url, String imagePath) {
        hear("share " + platform + " " + title + " " + text + " " + url + " " + imagePath);
    }
    static void openFbPage(String id, String url) { hear("openFbPage " + id + " " + url); }
    static void openFbGroup(String id, String url) { hear("openFbGroup " + id + " " + url); }
    static void openInstagram(String account) { hear("openInstagram " + account); }

    static void requestNotificationPermission() { hear("requestNotificationPermission"); }
    static void scheduleNotification(int id, int delay, String title, String text, boolean repeats) {
        hear("scheduleNotification " + id + " " + delay + " " + title + " " + text + " " + repeats);
    }
    static void cancelNotification(int id) { hear("cancelNotification " + id); }

    static byte[] readZipEntry(String zipPath, String entry) { return (zipPath + entry).getBytes(java.nio.charset.StandardCharsets.UTF_8); }
    static boolean copyAssetToCache(String asset, String path) { return asset.equals(path); }

    static int getIntConfig(String key) { return key.length(); }
    static String getStringConfig(String key) { return key + TEXT; }

    static void signInFacebook() { hear("signInFacebook"); }
    static void signInGoogle() { hear("signInGoogle"); }
    static void signOutFacebook() { hear("signOutFacebook"); }
    static void signOutGoogle() { hear("signOutGoogle"); }

    /** Hands the game null where it takes text. */
    static String passNulls() {
        trackFirebaseToken(null);
        openUrl(null);
        reportZQEventWithParams(null, null);
        reportZQEvent(null);
        reportInstallReferrer(null);
        return String.valueOf(getAdjustEventToken(null));
    }

    static native boolean isMusicOn();
    static native String getUserToken();
    static native long getUserId();
    static native void trackFirebaseToken(String token);
    static native void trackFirebaseAnalyticsId();
    static native String getAdjustEventToken(String name);
    static native void openUrl(String url);
    static native void initThinkingUserProperties();
    static native void reportZQEventWithParams(String name, String params);
    static native void reportZQEvent(String name);
    static native boolean shouldReportFacebook();
    static native String getPrivacyUrl();
    static native boolean isInstallReferrerReported();
    static native void reportInstallReferrer(String text);
    static native void onFacebookSignInRsp(String uid, String accessToken, String name, String avatar);
    static native void onGoogleSignInRsp(String id, String idToken, String name, String avatar);
    static native void onImagePicked(String path, int code);
    static native void onImageSaved(int code);
}
