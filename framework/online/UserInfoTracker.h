#pragma once

#include <string>

namespace qelvar {

/// Keeps the game server informed of the device's push tokens, analytics id, time zone and language. An
/// upload that fails is repeated by the next event only. Engine thread only.
class UserInfoTracker {
public:
    UserInfoTracker() = delete;

    // These upload nothing when the server already has this token and the present time zone.
    static void onReceivedFirebaseToken(const std::string& token);
    static void onReceivedAppleToken(const std::string& token);

    /// Uploads, unless an analytics id has reached the server before.
    static void OnFirebaseAnalyticsIdFetched();
    /// For a new account or another language.
    static void onUserInfoChanged();
};

/// Does nothing until there are both a push token and an account.
void uploadUserInfo();

}  // namespace qelvar
