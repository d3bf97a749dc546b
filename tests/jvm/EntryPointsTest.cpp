/*
 * Tests the boundary between the game and Java in both directions, in one virtual machine shared
 * by the suite. Calls from C++ are checked by their answers, or by the lines that the Java side
 * notes down and `heard` collects. Calls from Java are checked by what they answer and by what
 * they change in the game, such as a stored preference, an event or a logged error. The lines pile
 * up in Java until they are taken, so a test that expects an exact list relies on the earlier ones
 * having been taken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <thread>

#include "bridge/Ads.h"
#include "bridge/Analytics.h"
#include "bridge/Device.h"
#include "bridge/Gallery.h"
#include "bridge/Haptics.h"
#include "bridge/ImagePicker.h"
#include "bridge/JavaClasses.h"
#include "bridge/Links.h"
#include "bridge/Notifications.h"
#include "bridge/PackageFiles.h"
#include "bridge/RemoteConfig.h"
#include "bridge/SignIn.h"
#include "engine/input/Input.h"
#include "engine/input/Listeners.h"
#include "engine/io/Preferences.h"
#include "engine/java/Java.h"
#include "framework/AppHooks.h"
#include "tests/jvm/CheckingMachine.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// The second character takes four bytes in UTF-8 and two chars in Java, and JNI's modified UTF-8
// writes it in six bytes. A conversion that mixes up these forms would not give the same text
// back.
constexpr std::string_view kText = "t😀";

// Splits the text at line breaks: "a\nb" gives "a" and "b", and the loop ends once the start, 4,
// is past the size, 3. An empty text gives no lines at all, but a break at the very end would give
// an empty last line.
std::vector<std::string> heard() {
    std::vector<std::string> lines;
    std::string all = callJava<std::string>(zumbra::kPlatformClass, "takeHeard");
    for (size_t start = 0; !all.empty() && start <= all.size();) {
        const size_t end = std::min(all.find('\n', start), all.size());
        lines.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// The game library, its bridge and its entry points against our own Java classes in a checking machine.
class EntryPointsTest : public EngineTest {
protected:
    // Done for the suite and not for each test, because a process can start only one machine. If
    // the start fails, the assertion fails the suite.
    static void SetUpTestSuite() { ASSERT_TRUE(CheckingMachine::start()); }
    static void TearDownTestSuite() { CheckingMachine::stop(); }
};

// Calls each wrapper with arguments that can be told apart later. Those that answer are checked on
// the spot; the others are checked together at the end, by the lines they left in Java.
TEST_F(EntryPointsTest, EveryStaticMethodIsFoundByItsDescriptor) {
    const std::string text(kText);
    EXPECT_TRUE(zumbra::isAdReady(4));
    zumbra::showAd(4, text);
    zumbra::showBanner();
    zumbra::hideBanner();
    EXPECT_GT(zumbra::getBannerHeight(), 0);
    EXPECT_TRUE(zumbra::isSubjectToGDPR());
    zumbra::showGdprDialog(true);
    zumbra::enableShowGdpr();
    zumbra::setGameLevelForAd(3);
    zumbra::showAdDebugUI();
    EXPECT_EQ(zumbra::getAdLTV(), 0.25);
    EXPECT_EQ(zumbra::getAdTop30Count(), 30);

    // The same event without and with parameters, which leave different lines: the second has the
    // JSON text after the name.
    zumbra::onFirebaseEvent(text);
    zumbra::onFirebaseEvent(text, json{{"a", 1}});
    zumbra::setFirebaseUserProperty(text, text);
    zumbra::showFirebaseInstallationToken();
    zumbra::showFirebaseRemoteConfigs();
    zumbra::onThinkingEvent(text);
    zumbra::onThinkingEvent(text, json{{"a", 1}});
    // The value's C++ type picks what Java receives: the expected lines show "I2" for the int, "D"
    // for the double and the plain text for the string.
    zumbra::setThinkingUserProperty(text, 2);
    zumbra::setThinkingUserProperty(text, 2.5);
    zumbra::setThinkingUserProperty(text, text);
    EXPECT_EQ(zumbra::getThinkingDistinctId(), kText);
    zumbra::showThinkingDeviceId();
    // A null value arrives as an empty text, so the expected line ends in a space.
    zumbra::onAdjustEvent(text, json());

    // All eleven have the same signature and the same answer, so one loop serves them.
    for (const auto getter : {zumbra::getPackage, zumbra::getVersion, zumbra::getBuild, zumbra::getChannel,
                              zumbra::getModel, zumbra::getOsVersion, zumbra::getCountry, zumbra::getTimeZone,
                              zumbra::getFirebaseAnalyticsID, zumbra::getAdjustId, zumbra::getGoogleAdId}) {
        EXPECT_EQ(getter(), kText);
    }
    EXPECT_EQ(zumbra::getNetworkStatus(), "") << "Java answered null";
    // Too big for 32 bits: an answer cut to an int on its way would be 0.
    EXPECT_EQ(zumbra::getFreeDiskSpaceInBytes(), int64_t{1} << 40);
    // 8.5 has an exact float form, so it can be compared for equality.
    EXPECT_EQ(zumbra::getScaledTouchSlop(), 8.5f);
    EXPECT_EQ(zumbra::getLongPressTimeOut(), 500);

    zumbra::pickImage();
    zumbra::saveImageToGallery(text, "a", "b");
    zumbra::vibrate();
    // Again past 32 bits, this time as an argument: the line must say 8589934592, where a cut
    // value would be 0.
    zumbra::vibrateOneShot(int64_t{1} << 33, 7);
    zumbra::performHapticFeedback();
    zumbra::openLink(text);
    zumbra::openSetting();
    EXPECT_TRUE(zumbra::isAppInstalled(text));
    zumbra::rateApp();
    zumbra::rateInApp();
    zumbra::share(zumbra::kSocialPlatform::Google, "a", "b", "c", text);
    zumbra::openFbPage("a", text);
    zumbra::openFbGroup("a", text);
    zumbra::openInstagram(text);
    zumbra::requestAndroidNotificationPermission();
    zumbra::scheduleNotification(1, 60, "a", text, true);
    zumbra::cancelNotification(1);
    // The answer is the two arguments joined: "a", then "t" and the four UTF-8 bytes of the second
    // character. It shows that both arrive, and in the right order.
    EXPECT_EQ(zumbra::readZipEntry("a", text), Bytes({'a', 't', 0xF0, 0x9F, 0x98, 0x80}));
    EXPECT_TRUE(zumbra::copyAssetToCache(text, text));
    EXPECT_EQ(zumbra::getIntConfig(text), 3) << "a character outside the plane is two Java chars";
    EXPECT_EQ(zumbra::getStringConfig("k"), "kt😀");
    // The platform chooses the Java method itself here, as the four different names at the end of
    // the list show, whereas `share` passes it on as a number.
    for (const auto platform : {zumbra::kSocialPlatform::Facebook, zumbra::kSocialPlatform::Google}) {
        zumbra::signIn(platform);
        zumbra::signOut(platform);
    }

    // The match is exact in order and number, so a call made twice or not at all fails too. The
    // lines carry the names used in Java, which can differ from the wrapper's: `showBanner` is
    // heard as "showBannerAd". Calls whose answers were checked above leave no line.
    EXPECT_THAT(
        heard(),
        ElementsAre(
            "showAd 4 t😀", "showBannerAd", "hideBannerAd", "showGdprDialog true", "enableShowGdpr",
            "setGameLevel 3", "showAdDebugUI", "onFirebaseEvent t😀", R"(onFirebaseEvent t😀 {"a":1})",
            "setFirebaseUserProperty t😀 t😀", "showFirebaseInstallationToken", "showFirebaseRemoteConfigs",
            "onThinkingEvent t😀", R"(onThinkingEvent t😀 {"a":1})", "setThinkingUserProperty t😀 I2",
            "setThinkingUserProperty t😀 D", "setThinkingUserProperty t😀 t😀", "showThinkingDeviceId",
            "onAdjustEvent t😀 ", "pickImage", "saveImageToGallery t😀 a b", "vibrate",
            "vibrateOneShot 8589934592 7", "performHapticFeedback", "openLink t😀", "openSetting", "rateApp",
            "rateInApp", "share 51 a b c t😀", "openFbPage a t😀", "openFbGroup a t😀", "openInstagram t😀",
            "requestNotificationPermission", "scheduleNotification 1 60 a t😀 true", "cancelNotification 1",
            "signInFacebook", "signOutFacebook", "signInGoogle", "signOutGoogle"));
}

TEST_F(EntryPointsTest, AMissingMethodIsLoggedAndAWorkerIsHeardToo) {
    // The call falls back to 0, and the logged descriptor is built from the C++ types: one int
    // argument and an int result give "(I)I".
    EXPECT_EQ(callJava<int>(zumbra::kPlatformClass, "noSuchMethod", 1), 0);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("noSuchMethod(I)I")));

    // A new thread is not attached to the machine, and `FindClass` there would look in the system
    // loader, which does not know the app's classes. The bridge has to cope with both. The join
    // makes sure that the line is there before it is read.
    std::thread([] {
        EXPECT_EQ(zumbra::getVersion(), kText);
        zumbra::vibrate();
    }).join();
    EXPECT_THAT(heard(), ElementsAre("vibrate"));
}

/// What the picture entry points tell the game, heard through their custom events.
std::vector<std::string> pickedAndSaved(const std::string& path) {
    using namespace engine;
    // Hides the function of the same name. The listeners hold it by reference, so they must be
    // removed before it is returned.
    std::vector<std::string> heard;
    auto* picks = makeAuto<CustomListener>(zumbra::kImagePickerEvent, [&](Event& event) {
        const auto* result = static_cast<ImagePickResult*>(event.userData());
        heard.push_back("picked " + std::to_string(result->code) + " " + result->path);
    });
    auto* saves = makeAuto<CustomListener>(zumbra::kImageSaveEvent, [&](Event& event) {
        heard.push_back("saved " + std::to_string(*static_cast<int32_t*>(event.userData())));
    });
    Input::shared().addFixedListener(picks, 1);
    Input::shared().addFixedListener(saves, 1);
    // No frame is run before the result is returned, so both events have to arrive during these
    // calls.
    callJava(zumbra::kPlatformClass, "onImagePicked", path, 0);
    callJava(zumbra::kPlatformClass, "onImageSaved", 3);
    Input::shared().removeListener(picks);
    Input::shared().removeListener(saves);
    return heard;
}

// Goes through Java methods that lead back into the game library. Where an entry point answers,
// the answer is compared; where it acts, its trace is looked for in the preferences, the events,
// Java's lines or the log.
TEST_F(EntryPointsTest, JavaReachesEveryEntryPoint) {
    using zumbra::kAdsClass;
    using zumbra::kPlatformClass;
    constexpr std::string_view kProvider = "com/morbek/ad/AdProvider";
    constexpr std::string_view kOpenAd = "com/morbek/ad/OpenAd";
    const std::string text(kText);

    EXPECT_TRUE(callJava<bool>(kPlatformClass, "isMusicOn"));
    EXPECT_EQ(callJava<std::string>(kPlatformClass, "getUserToken"), "");
    EXPECT_EQ(callJava<int64_t>(kPlatformClass, "getUserId"), 0);
    callJava(kPlatformClass, "trackFirebaseToken", text);
    // The entry point answers nothing, so the stored preference is the proof that the token came
    // through whole.
    EXPECT_EQ(Preferences::shared().stringFor("userInfoFirebasePushToken"), kText);
    callJava(kPlatformClass, "trackFirebaseAnalyticsId");
    // The argument is made a `std::string` because the descriptor follows from the C++ types, and
    // this one has to stand for a Java string.
    EXPECT_EQ(callJava<std::string>(kPlatformClass, "getAdjustEventToken", std::string("Level_clear_1")),
              "clear1");
    callJava(kPlatformClass, "openUrl", text);
    callJava(kPlatformClass, "initThinkingUserProperties");
    callJava(kPlatformClass, "reportZQEventWithParams", text, std::string(R"({"a":1})"));
    callJava(kPlatformClass, "reportZQEvent", text);
    EXPECT_FALSE(callJava<bool>(kPlatformClass, "shouldReportFacebook"));
    EXPECT_EQ(callJava<std::string>(kPlatformClass, "getPrivacyUrl"), qelvar::kPrivacyUrl);
    EXPECT_FALSE(callJava<bool>(kPlatformClass, "isInstallReferrerReported"));
    callJava(kPlatformClass, "reportInstallReferrer", std::string(R"({"a":1})"));
    // An answer with no identity is a failed sign-in, whose dialog has no layout here.
    for (const char* answer : {"onFacebookSignInRsp", "onGoogleSignInRsp"}) {
        callJava(kPlatformClass, answer, std::string(), std::string(), text, std::string());
    }
    EXPECT_EQ(callJava<std::string>(kPlatformClass, "passNulls"), "null");
    EXPECT_EQ(pickedAndSaved(text), (std::vector<std::string>{"picked 0 " + text, "saved 3"}));

    EXPECT_TRUE(callJava<bool>(kProvider, "isRewardAd", 4));
    // These give nothing to compare, but the checking machine still fails the test if it has
    // anything to say about a call.
    for (const char* event :
         {"onRewardAdStarted", "onRewardAdShowing", "onRewardAdCompleted", "onRewardAdClosed",
          "onRewardAdFailed", "onInterstitialShowing", "onInterstitialClosed"}) {
        callJava(kProvider, event);
    }
    callJava(kOpenAd, "onOpenAdShowing");
    callJava(kOpenAd, "onOpenAdClosed");
    // The next two answers are dropped, as only the way there and back is tested.
    callJava<bool>(kAdsClass, "isAdEnabled");
    callJava<int>(kAdsClass, "canShowOpenAd");
    // Depends on the day of the run, so only its lower bound is checked.
    EXPECT_GE(callJava<int>(kAdsClass, "getInstalledDays"), 0);

    // Lets work that the calls have put off run before the lines and the log are read.
    runFrames(2);
    // Other lines may be there as well, and the language itself is left open, so only the start of
    // one line is asked for.
    EXPECT_THAT(heard(), testing::Contains(testing::StartsWith("setThinkingUserProperty user_language ")));
    // A link that is no link says so in a toast, which has no picture here; a null text is no JSON.
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(HasSubstr("sign_fail_dialog"), HasSubstr("sign_fail_dialog"),
                            HasSubstr("Invalid json"), HasSubstr("Invalid json"), HasSubstr("toast_bg.png")));
}

}  // namespace
}  // namespace tests
