/*
 * Checks that each C++ bridge function reaches the right Java method with the right arguments, and
 * how answers are turned into C++ values. NotingJava is linked in as the Java side; it notes a
 * call before it answers. Two tables pair a function with the signature and arguments it should
 * produce, and expectCalls() goes through them. The remaining tests set `answer` or look at
 * functions that must manage without Java.
 */
#include <nlohmann/json.hpp>

#include "bridge/AdTracking.h"
#include "bridge/Ads.h"
#include "bridge/Analytics.h"
#include "bridge/Device.h"
#include "bridge/Display.h"
#include "bridge/Gallery.h"
#include "bridge/Haptics.h"
#include "bridge/Links.h"
#include "bridge/Notifications.h"
#include "bridge/PackageFiles.h"
#include "bridge/RemoteConfig.h"
#include "bridge/SignIn.h"
#include "desktop/java/JavaStandIn.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using namespace zumbra;
using nlohmann::json;
using testing::ElementsAre;

struct Call {
    std::string signature;
    std::vector<JavaValue> arguments;
};

/// Notes each call, and gives `answer` to those that the desktop's stand-in knows.
struct NotingJava : JavaPart {
    std::optional<JavaValue> call(const JavaCall& call) override {
        // The arguments are copied, so they can still be compared when the call is over.
        calls.push_back({call.signature(), {call.arguments.begin(), call.arguments.end()}});
        return standIn.call(call) ? std::optional(answer) : std::nullopt;
    }

    desktop::JavaStandIn standIn{{}};
    std::vector<Call> calls;
    // One value for all methods, whatever type they return. The tables leave it empty, so the
    // functions in them must also cope with an empty answer.
    JavaValue answer;
};

class Bridge : public EngineTest {
protected:
    NotingJava java;
    JavaLink link{java};
};

struct Case {
    // Functions without parameters go in as they are, and whatever they return is dropped.
    std::function<void()> run;
    /// Name and descriptor, with "$" for a Java string.
    std::string method;
    // Left out in a case whose method takes none, which then expects an empty list.
    std::vector<JavaValue> arguments;
};

// Spells out the short form: "showAd(I$)V" becomes the class name, a dot and
// "showAd(ILjava/lang/String;)V".
std::string signatureOf(const std::string& className, const std::string& method) {
    std::string signature = className + '.';
    for (const char c : method) signature += c == '$' ? "Ljava/lang/String;" : std::string(1, c);
    return signature;
}

// Each case starts with an empty list and must make exactly one call, so a function that asks Java
// twice does not fit into a table.
void expectCalls(NotingJava& java, const std::string& className, const std::vector<Case>& cases) {
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.method);
        java.calls.clear();
        expected.run();
        // Guards the access to calls[0]. A failure leaves this function, so the cases after it are
        // not run.
        ASSERT_EQ(java.calls.size(), 1u);
        EXPECT_EQ(java.calls[0].signature, signatureOf(className, expected.method));
        EXPECT_EQ(java.calls[0].arguments, expected.arguments);
    }
}

TEST_F(Bridge, AdvertisementFunctionsCallTheirJavaMethods) {
    const std::vector<Case> cases = {
        {[] { isAdReady(5); }, "isAdReady(I)Z", {5}},
        {[] { showAd(5, "hint"); }, "showAd(I$)V", {5, "hint"}},
        {isSubjectToGDPR, "isSubjectToGDPR()Z"},
        {[] { showGdprDialog(true); }, "showGdprDialog(Z)V", {true}},
        {enableShowGdpr, "enableShowGdpr()V"},
        {showBanner, "showBannerAd()V"},
        {hideBanner, "hideBannerAd()V"},
        {[] { setGameLevelForAd(3); }, "setGameLevel(I)V", {3}},
        {getBannerHeight, "getBannerHeight()I"},
        {showAdDebugUI, "showAdDebugUI()V"},
        {getAdLTV, "getAdLTV()D"},
        {getAdTop30Count, "getAdTop30Count()I"},
    };
    expectCalls(java, "com/morbek/ad/ZumbraAds", cases);
}

TEST_F(Bridge, PlatformFunctionsCallTheirJavaMethods) {
    using enum kSocialPlatform;
    const std::string file = config.writableFolder + "copy";
    // Where a function takes JSON, null is sent as the text "null", except by onAdjustEvent(),
    // which sends an empty string; an empty object stays "{}" there. setThinkingUserProperty()
    // picks I, D or a string by the type of its value. A platform travels as its number, 50 for
    // Apple in share(), whereas signIn() and signOut() choose a separate Java method for each
    // platform.
    const std::vector<Case> cases = {
        {[] { onFirebaseEvent("e"); }, "onFirebaseEvent($)V", {"e"}},
        {[] {
             // The object becomes compact text, and the accented letter stays as it is instead of
             // turning into an escape sequence.
             onFirebaseEvent("e", {{"a", 1}, {"b", "é"}});
         },
         "onFirebaseEvent($$)V",
         {"e", R"({"a":1,"b":"é"})"}},
        {[] { onFirebaseEvent("e", json()); }, "onFirebaseEvent($$)V", {"e", "null"}},
        {[] { setFirebaseUserProperty("p", "v"); }, "setFirebaseUserProperty($$)V", {"p", "v"}},
        {[] { onThinkingEvent("e"); }, "onThinkingEvent($)V", {"e"}},
        {[] { onThinkingEvent("e", json()); }, "onThinkingEvent($$)V", {"e", "null"}},
        {[] {
             // The byte FF is not valid UTF-8. It is replaced by U+FFFD, so the event is still
             // sent and the JSON library does not throw.
             onThinkingEvent("e", {{"a", "\xFF"}});
         },
         "onThinkingEvent($$)V",
         {"e", "{\"a\":\"\uFFFD\"}"}},
        {[] { setThinkingUserProperty("p", 2); }, "setThinkingUserProperty($I)V", {"p", 2}},
        {[] { setThinkingUserProperty("p", 5.5); }, "setThinkingUserProperty($D)V", {"p", 5.5}},
        {[] { setThinkingUserProperty("p", "v"); }, "setThinkingUserProperty($$)V", {"p", "v"}},
        {getThinkingDistinctId, "getThinkingDistinctId()$"},
        {showThinkingDeviceId, "showThinkingDeviceId()V"},
        {[] { onAdjustEvent("t", json()); }, "onAdjustEvent($$)V", {"t", ""}},
        {[] { onAdjustEvent("t", json::object()); }, "onAdjustEvent($$)V", {"t", "{}"}},
        {showFirebaseInstallationToken, "showFirebaseInstallationToken()V"},
        {showFirebaseRemoteConfigs, "showFirebaseRemoteConfigs()V"},
        {[] { getIntConfig("k"); }, "getIntConfig($)I", {"k"}},
        {[] { getStringConfig("k"); }, "getStringConfig($)$", {"k"}},
        {getModel, "getModel()$"},
        {getOsVersion, "getOsVersion()$"},
        {getVersion, "getVersion()$"},
        {getBuild, "getBuild()$"},
        {getCountry, "getCountry()$"},
        {getFirebaseAnalyticsID, "getFirebaseAnalyticsID()$"},
        {getTimeZone, "getTimeZone()$"},
        {getChannel, "getChannel()$"},
        {getAdjustId, "getAdjustId()$"},
        {getGoogleAdId, "getGoogleAdId()$"},
        {getPackage, "getPackage()$"},
        {getNetworkStatus, "getNetworkStatus()$"},
        {getScaledTouchSlop, "getScaledTouchSlop()F"},
        {getLongPressTimeOut, "getLongPressTimeOut()I"},
        {getFreeDiskSpaceInBytes, "getFreeDiskSpaceInBytes()J"},
        {rateApp, "rateApp()V"},
        {rateInApp, "rateInApp()V"},
        {[] { openLink("u"); }, "openLink($)V", {"u"}},
        {[] { isAppInstalled("p"); }, "isAppInstalled($)Z", {"p"}},
        {[] { share(Apple, "a", "b", "c", "d"); }, "share(I$$$$)V", {50, "a", "b", "c", "d"}},
        {[] { openFbPage("a", "b"); }, "openFbPage($$)V", {"a", "b"}},
        {[] { openFbGroup("a", "b"); }, "openFbGroup($$)V", {"a", "b"}},
        {[] { openInstagram("a"); }, "openInstagram($)V", {"a"}},
        {[] { signIn(Facebook); }, "signInFacebook()V"},
        {[] { signIn(Google); }, "signInGoogle()V"},
        {[] { signOut(Facebook); }, "signOutFacebook()V"},
        {[] { signOut(Google); }, "signOutGoogle()V"},
        {[] { readZipEntry("z", "e"); }, "readZipEntry($$)[B", {"z", "e"}},
        {[&] { copyAssetToCache("a", file); }, "copyAssetToCache($$)Z", {"a", file}},
        {pickImage, "pickImage()V"},
        {[] { saveImageToGallery("a", "b", "c"); }, "saveImageToGallery($$$)V", {"a", "b", "c"}},
        {vibrate, "vibrate()V"},
        {[] { vibrateOneShot(80, 150); }, "vibrateOneShot(JI)V", {int64_t{80}, 150}},
        {performHapticFeedback, "performHapticFeedback()V"},
        {openSetting, "openSetting()V"},
        {requestAndroidNotificationPermission, "requestNotificationPermission()V"},
        {[] { scheduleNotification(1, 2, "a", "b", true); },
         "scheduleNotification(II$$Z)V",
         {1, 2, "a", "b", true}},
        {[] { cancelNotification(1); }, "cancelNotification(I)V", {1}},
    };
    expectCalls(java, "com/morbek/zumbra/Zumbra", cases);
}

TEST_F(Bridge, TheStorePageIsOpenedByPackageName) {
    java.answer = "com.example.game";
    openMarket();
    // The first call asks for the package name and the second opens the page. Both get the same
    // answer, which only matters for the first.
    ASSERT_EQ(java.calls.size(), 2u);
    EXPECT_THAT(java.calls[1].arguments, ElementsAre(JavaValue("market://details?id=com.example.game")));
}

TEST_F(Bridge, WhatThePlatformLacksIsAnsweredWithoutJava) {
    signIn(kSocialPlatform::Apple);
    signOut(kSocialPlatform::Apple);
    EXPECT_TRUE(isSignInSupported(kSocialPlatform::Facebook));
    EXPECT_FALSE(isSignInSupported(kSocialPlatform::Google));
    // The three requests share one signature, so a single loop serves them. Each must call back
    // before it returns, as no frame runs in between, and must accept an empty callback.
    for (auto* request :
         {requestAdTrackingAuthorization, requestAttAuthorization, requestNotificationAuthorization}) {
        int answers = 0;
        request([&] { ++answers; });
        request({});
        EXPECT_EQ(answers, 1);
    }
    // Covers everything above, including the two questions about sign-in support.
    EXPECT_TRUE(java.calls.empty());
}

TEST_F(Bridge, PixelsBecomeDesignPointsAndTheCutoutIsAskedForOnce) {
    java.answer = JavaInts{10, 20, 30, 40};
    EXPECT_THAT(getDisplayCutout(), ElementsAre(10, 20, 30, 40));

    // From here on four pixels make one design unit, so 10 becomes 2.5.
    Director::shared().view()->setDesignSize({100, 100});
    // Would spoil the cutout if Java were asked again. The pixels from the first call are kept
    // instead and converted anew with the current design size.
    java.answer = 90;
    EXPECT_THAT(getDisplayCutout(), ElementsAre(2.5f, 5, 7.5f, 10));
    // Has to stand before getBannerHeight(), which makes a call of its own and turns 90 pixels
    // into 22.5.
    EXPECT_EQ(java.calls.size(), 1u);
    EXPECT_EQ(getBannerHeight(), 22.5f);
}

}  // namespace
}  // namespace tests
