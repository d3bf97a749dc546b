/*
 * Stores push tokens in the preferences and uploads them with the analytics id, language and time
 * zone. Events set a dirty flag and call uploadUserInfo, and only an accepted upload clears it. As
 * the flag is stored, a failed upload is still known after a restart, and the next token event
 * repeats it even if the token is the same.
 */
#include "framework/online/UserInfoTracker.h"

#include <nlohmann/json.hpp>

#include "bridge/Device.h"
#include "engine/io/Preferences.h"
#include "framework/AppHooks.h"
#include "framework/online/NetworkUtils.h"
#include "framework/text/Language.h"

namespace qelvar {

using engine::Preferences;

namespace {

constexpr char kAppleTokenKey[] = "userInfoAppDeviceToken";
constexpr char kFirebaseTokenKey[] = "userInfoFirebasePushToken";
constexpr char kAnalyticsIdUploadedKey[] = "userInfofirIdUploaded";
/// True until the server has accepted what is stored.
constexpr char kDirtyKey[] = "userInfoDirty";
constexpr char kTimeZoneKey[] = "userInfoTimezone";

void onReceivedToken(const std::string& key, const std::string& token) {
    Preferences& store = Preferences::shared();
    // The flag counts as true when it was never stored, so a first run uploads. A known token is
    // sent again if the time zone has changed since the last upload.
    const bool isServerUpToDate = store.stringFor(key) == token && !store.boolFor(kDirtyKey, true) &&
                                  store.stringFor(kTimeZoneKey) == zumbra::getTimeZone();
    if (isServerUpToDate) return;
    store.setString(key, token);
    UserInfoTracker::onUserInfoChanged();
}

}  // namespace

void UserInfoTracker::onReceivedFirebaseToken(const std::string& token) {
    onReceivedToken(kFirebaseTokenKey, token);
}

void UserInfoTracker::onReceivedAppleToken(const std::string& token) {
    onReceivedToken(kAppleTokenKey, token);
}

void UserInfoTracker::OnFirebaseAnalyticsIdFetched() {
    if (!Preferences::shared().boolFor(kAnalyticsIdUploadedKey)) onUserInfoChanged();
}

void UserInfoTracker::onUserInfoChanged() {
    // Set before the upload, which may return early or fail; the flag then stays true.
    Preferences::shared().setBool(kDirtyKey, true);
    uploadUserInfo();
}

void uploadUserInfo() {
    Preferences& store = Preferences::shared();
    const std::string appleToken = store.stringFor(kAppleTokenKey);
    const std::string firebaseToken = store.stringFor(kFirebaseTokenKey);
    if ((appleToken.empty() && firebaseToken.empty()) || app::sessionToken().empty()) return;

    const std::string timeZone = zumbra::getTimeZone();
    const std::string analyticsId = zumbra::getFirebaseAnalyticsID();
    // Stored on sending, not on acceptance. If the upload fails, the dirty flag still forces
    // another.
    store.setString(kTimeZoneKey, timeZone);
    const Json info{{"apple_push_token", appleToken},
                    {"firebase_id", analyticsId},
                    {"firebase_push_token", firebaseToken},
                    {"language", getLanguageCode()},
                    {"timezone", timeZone}};
    // The id is captured so that the handler judges what was sent, not what the device reports by
    // then.
    NetworkUtils::POST("user/extInfo", info, [analyticsId](bool ok, const std::string&) {
        if (!ok) return;
        Preferences::shared().setBool(kDirtyKey, false);
        // An upload without an id leaves this flag unset, so OnFirebaseAnalyticsIdFetched can
        // still send the id later.
        if (!analyticsId.empty()) Preferences::shared().setBool(kAnalyticsIdUploadedKey, true);
    });
}

}  // namespace qelvar
