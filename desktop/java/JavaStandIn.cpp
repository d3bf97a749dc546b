/*
 * Keeps a table from a method's signature to a C++ closure and answers the game's Java calls from
 * it. The constructor fills the table group by group; `call` looks up the signature and runs the
 * closure on the arguments. Many closures return a constant or do nothing. Requests for
 * advertisements, sign-ins and pictures only leave a note, in a queue or a flag, which the host
 * collects later with the `take` methods. The Java call has returned by then, and the outcome
 * reaches the game separately.
 */
#include "desktop/java/JavaStandIn.h"

#include <utility>

#include "bridge/JavaClasses.h"
#include "desktop/java/Machine.h"
#include "desktop/java/RemoteConfigFile.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/ZipArchive.h"
#include "engine/java/Java.h"
#include "engine/net/WebAddress.h"

namespace desktop {

using namespace engine;
using zumbra::kAdsClass;
using zumbra::kPlatformClass;

namespace {

using Text = std::string;

// The C++ types of these two matter: `addConstant` derives the result type in the signature from
// them, so an int here would register a different method.
constexpr float kTouchSlopPixels = 16;
constexpr int kLongPressMilliseconds = 500;

/// A path inside the app's package may begin with the name of the package's asset folder.
std::string assetPath(const std::string& path) {
    // "assets/fonts/a.ttf" becomes "fonts/a.ttf", while "fonts/a.ttf" stays as it is.
    constexpr std::string_view kAssetFolder = "assets/";
    return path.starts_with(kAssetFolder) ? path.substr(kAssetFolder.size()) : path;
}

Bytes readZipEntry(const std::string& zipPath, const std::string& entry) {
    const auto archive = ZipArchive::fromFile(assetPath(zipPath));
    // A missing archive and a missing entry both give empty bytes, which the caller cannot tell
    // from an empty entry.
    return archive ? archive->read(entry).value_or(Bytes()) : Bytes();
}

bool copyAssetToCache(const std::string& asset, const std::string& path) {
    const std::optional<Bytes> content = Files::shared().read(assetPath(asset));
    // Nothing is written when the asset cannot be read. Only the source goes through `assetPath`;
    // the target path is used as given.
    return content && Files::shared().write(path, *content);
}

// Unpacks the argument list into a typed call: for a body that takes (int, const Text&), it reads
// arguments[0] as int and arguments[1] as std::string. The types and the count are not checked
// here, because `call` gets to a body only through a signature made from the same types.
template <class Result, class... Args, size_t... Index>
JavaValue callWith(const std::function<Result(Args...)>& body,
                   [[maybe_unused]] std::span<const JavaValue> arguments, std::index_sequence<Index...>) {
    if constexpr (std::is_void_v<Result>) {
        body(std::get<std::decay_t<Args>>(arguments[Index])...);
        return {};
    } else {
        return body(std::get<std::decay_t<Args>>(arguments[Index])...);
    }
}

}  // namespace

// The key includes the argument and result types, so methods of one name with different arguments
// live side by side. Adding the same signature again replaces the earlier body. References and
// const are stripped first, so `const Text&` counts as `Text`.
template <class Result, class... Args>
void JavaStandIn::add(std::string_view className, std::string_view name,
                      std::function<Result(Args...)> body) {
    const std::string descriptor = javaDescriptor<Result, std::decay_t<Args>...>();
    _methods[JavaCall{className, name, descriptor}.signature()] =
        [body](std::span<const JavaValue> arguments) {
            return callWith(body, arguments, std::index_sequence_for<Args...>());
        };
}

// The argument types are written out by the caller, and the result type is deduced from `answer`.
// Texts must therefore be passed as `Text`: a bare literal would deduce `const char*`. For the
// same reason 0 and 0.0 register different result types.
template <class... Args, class Result>
void JavaStandIn::addConstant(std::string_view className, std::string_view name, Result answer) {
    add(className, name, std::function([answer](Args...) { return answer; }));
}

template <class... Args>
void JavaStandIn::addIgnored(std::string_view className, std::string_view name) {
    add(className, name, std::function([](Args...) {}));
}

JavaStandIn::JavaStandIn(const JavaStandInOptions& options) {
    addAdvertisements(options);
    addAnalytics();
    addRemoteConfig(options.remoteConfigFile);
    addDevice(options);
    addLinks(options.openUrl);
    addFiles();
    addPhoneFeatures();
    addSignIn();
}

std::optional<JavaValue> JavaStandIn::call(const JavaCall& call) {
    // The table is filled in the constructor and only read afterwards, so the lookup takes no
    // lock. A known name with other argument or result types counts as not found.
    const auto found = _methods.find(call.signature());
    if (found == _methods.end()) return std::nullopt;
    return found->second(call.arguments);
}

std::optional<std::string> JavaStandIn::resultTypeOf(const std::string& method) const {
    for (const auto& [signature, body] : _methods) {
        // The dot and the parenthesis make the name match whole: "showAd" does not find
        // "showAdDebugUI".
        if (signature.find('.' + method + '(') == std::string::npos) continue;
        // What follows the closing parenthesis is the result type, so a signature that ends in
        // "(I)Z" gives "Z". Among methods of the same name, the first in the map's order answers
        // for all.
        return signature.substr(signature.find(')') + 1);
    }
    return std::nullopt;
}

std::optional<SignInAnswer> JavaStandIn::takeSignIn() {
    if (_waitingSignIns.empty()) return std::nullopt;
    // Copied before `pop_front`, which destroys the element that `front` refers to.
    const SignInAnswer oldest = _waitingSignIns.front();
    _waitingSignIns.pop_front();
    return oldest;
}

std::optional<Advertisement> JavaStandIn::takeAdvertisement() {
    if (_waitingAds.empty()) return std::nullopt;
    const Advertisement oldest = _waitingAds.front();
    _waitingAds.pop_front();
    return oldest;
}

void JavaStandIn::addAdvertisements(const JavaStandInOptions& options) {
    // Captures the options by value, since the closures outlive the constructor's reference to
    // them. Being offline decides for rewarded advertisements only; for interstitials the host's
    // callback has the whole say.
    const std::function isReady = [options](int unit) {
        if (Advertisement(unit).isRewarded()) return !options.offline;
        return options.isInterstitialReady && options.isInterstitialReady(unit);
    };
    add(kAdsClass, "isAdReady", isReady);
    add(kAdsClass, "showAd", std::function([this, isReady](int unit, const Text&) {
            // The game waits for the end of a rewarded one, ready or not.
            const Advertisement advertisement(unit);
            // An interstitial that is not ready is dropped without a word to the game. A rewarded
            // one is queued even when offline, so the host must be prepared to end it with `fail`.
            if (advertisement.isRewarded() || isReady(unit)) _waitingAds.push_back(advertisement);
        }));
    addConstant(kAdsClass, "isSubjectToGDPR", false);
    addConstant(kAdsClass, "getBannerHeight", 0);
    addConstant(kAdsClass, "getAdLTV", 0.0);
    addConstant(kAdsClass, "getAdTop30Count", 0);
    addIgnored<bool>(kAdsClass, "showGdprDialog");
    addIgnored<int>(kAdsClass, "setGameLevel");
    for (const char* name : {"enableShowGdpr", "showBannerAd", "hideBannerAd", "showAdDebugUI"}) {
        addIgnored(kAdsClass, name);
    }
}

void JavaStandIn::addAnalytics() {
    // These two names also appear in the next loop with two texts; both forms are registered.
    for (const char* name : {"onFirebaseEvent", "onThinkingEvent"}) addIgnored<Text>(kPlatformClass, name);
    for (const char* name : {"onFirebaseEvent", "onThinkingEvent", "onAdjustEvent", "setFirebaseUserProperty",
                             "setThinkingUserProperty"}) {
        addIgnored<Text, Text>(kPlatformClass, name);
    }
    addIgnored<Text, int>(kPlatformClass, "setThinkingUserProperty");
    addIgnored<Text, double>(kPlatformClass, "setThinkingUserProperty");
    for (const char* name :
         {"showThinkingDeviceId", "showFirebaseInstallationToken", "showFirebaseRemoteConfigs"}) {
        addIgnored(kPlatformClass, name);
    }
    for (const char* name :
         {"getThinkingDistinctId", "getFirebaseAnalyticsID", "getAdjustId", "getGoogleAdId"}) {
        addConstant(kPlatformClass, name, Text());
    }
}

void JavaStandIn::addRemoteConfig(const std::string& file) {
    // The file is read once, here, and each closure keeps its own copy of the values. Edits made
    // while the game runs have no effect.
    const RemoteConfigFile config(file);
    add(kPlatformClass, "getIntConfig",
        std::function([config](const Text& key) { return config.integer(key); }));
    add(kPlatformClass, "getStringConfig",
        std::function([config](const Text& key) { return config.text(key); }));
}

// Every answer is worked out once, during construction. A change of time zone or language shows
// only in a new object.
void JavaStandIn::addDevice(const JavaStandInOptions& options) {
    addConstant(kPlatformClass, "getPackage", Text("com.morbek.trovix"));
    addConstant(kPlatformClass, "getVersion", Text(TROVIX_VERSION));
    addConstant(kPlatformClass, "getBuild", std::to_string(TROVIX_BUILD_NUMBER));
    addConstant(kPlatformClass, "getChannel", Text("desktop"));
    addConstant(kPlatformClass, "getModel", machineModel());
    addConstant(kPlatformClass, "getOsVersion", osVersion());
    addConstant(kPlatformClass, "getCountry", countryOf(options.languageTag));
    addConstant(kPlatformClass, "getTimeZone", timeZoneId());
    addConstant(kPlatformClass, "getNetworkStatus", Text(options.offline ? "offline" : "wifi"));
    addConstant(kPlatformClass, "getScaledTouchSlop", kTouchSlopPixels);
    addConstant(kPlatformClass, "getLongPressTimeOut", kLongPressMilliseconds);
    addConstant(kScreenJavaClass, "getSafeInsets", JavaInts{0, 0, 0, 0});
}

void JavaStandIn::addLinks(std::function<void(const std::string&)> openUrl) {
    add(kPlatformClass, "openLink", std::function([openUrl = std::move(openUrl)](const Text& url) {
            // An address with another scheme, such as "mailto:", is logged and goes no further,
            // which keeps the promise that `openUrl` gets http and https only.
            if (!WebAddress::fromText(url)) {
                logInfo("Not opening %s: it is no http or https address", url.c_str());
            } else if (openUrl) {
                openUrl(url);
            }
        }));
    addConstant<Text>(kPlatformClass, "isAppInstalled", false);
    addIgnored<int, Text, Text, Text, Text>(kPlatformClass, "share");
    addIgnored<Text>(kPlatformClass, "openInstagram");
    for (const char* name : {"openFbPage", "openFbGroup"}) addIgnored<Text, Text>(kPlatformClass, name);
    for (const char* name : {"rateApp", "rateInApp", "openSetting"}) addIgnored(kPlatformClass, name);
}

void JavaStandIn::addFiles() {
    // These bodies reach for `Files::shared()` when called, not when added, so the object can be
    // built before the engine runs. Free space is likewise measured anew on each call.
    add(kPlatformClass, "readZipEntry", std::function(readZipEntry));
    add(kPlatformClass, "copyAssetToCache", std::function(copyAssetToCache));
    add(kPlatformClass, "getFreeDiskSpaceInBytes",
        std::function([] { return freeDiskSpace(Files::shared().writablePath()); }));
}

void JavaStandIn::addPhoneFeatures() {
    for (const char* name : {"signOutFacebook", "signOutGoogle", "vibrate", "performHapticFeedback",
                             "requestNotificationPermission"}) {
        addIgnored(kPlatformClass, name);
    }
    // A flag, not a count: several requests before the host looks become one pick. This closure,
    // like those for advertisements and sign-ins, holds `this`, so it would still point at the
    // source if the object could be copied.
    add(kPlatformClass, "pickImage", std::function([this] { _imagePickWanted = true; }));
    addIgnored<Text, Text, Text>(kPlatformClass, "saveImageToGallery");
    addIgnored<int64_t, int>(kPlatformClass, "vibrateOneShot");
    addIgnored<int, int, Text, Text, bool>(kPlatformClass, "scheduleNotification");
    addIgnored<int>(kPlatformClass, "cancelNotification");
}

// Both platforms share one queue, so answers are taken in the order of the requests, and each
// request gets its own.
void JavaStandIn::addSignIn() {
    add(kPlatformClass, "signInFacebook",
        std::function([this] { _waitingSignIns.emplace_back(zumbra::kSocialPlatform::Facebook); }));
    add(kPlatformClass, "signInGoogle",
        std::function([this] { _waitingSignIns.emplace_back(zumbra::kSocialPlatform::Google); }));
}

}  // namespace desktop
