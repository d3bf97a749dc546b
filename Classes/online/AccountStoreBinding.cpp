// Binding the account of `AccountStore` to a provider.
#include <nlohmann/json.hpp>

#include "Classes/online/AccountStore.h"
#include "Classes/online/SignResultDialog.h"
#include "Classes/online/Stats.h"
#include "bridge/SignIn.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/dialogs/LoadingLayer.h"
#include "framework/nodes/Factories.h"
#include "framework/online/NetworkUtils.h"

using namespace qelvar;
using zumbra::kSocialPlatform;

namespace {

// One row for each provider, holding all that differs between them: `platform` goes to the bridge,
// `bindPath` to the game server, `way` into event parameters, and `bindEvent` is sent after a
// bind.
struct Provider {
    AccountType type;
    kSocialPlatform platform;
    const char* bindPath;
    const char* way;
    const char* bindEvent;
};

// Guest has no row, which is how `providerOf` tells it from a provider. A new provider needs its
// row here before `startSignIn` or `bind` is called with it, as both use the row unchecked.
constexpr Provider kProviders[] = {
    {AccountType::Facebook, kSocialPlatform::Facebook, "user/bindFacebook", "fb", "Sign_in_fb_success"},
    {AccountType::Apple, kSocialPlatform::Apple, "user/bindApple", "apple", "Sign_in_apple_success"},
    {AccountType::Google, kSocialPlatform::Google, "user/bindGoogle", "google", "Sign_in_google_success"},
};

// Null for a guest. The pointer leads into a static table, so it stays good in callbacks that run
// much later.
const Provider* providerOf(AccountType type) {
    for (const Provider& provider : kProviders) {
        if (provider.type == type) return &provider;
    }
    return nullptr;
}

}  // namespace

void AccountStore::signInFaceBook() {
    startSignIn(AccountType::Facebook);
}

void AccountStore::signInApple() {
    startSignIn(AccountType::Apple);
}

void AccountStore::signInGoogle() {
    startSignIn(AccountType::Google);
}

bool AccountStore::isSignInAppleSupported() const {
    return zumbra::isSignInSupported(kSocialPlatform::Apple);
}

// The device needs an account before one can be bound, so registration comes first.
// `signInAnonymously` calls back at once if there is an account already, otherwise after its
// request, and the overlay covers that wait as well.
void AccountStore::startSignIn(AccountType type) {
    exp::LoadingLayer::show({}, 0);
    signInAnonymously([type](bool ok) {
        if (!ok) return exp::LoadingLayer::dismiss();
        // Set before the platform is asked, so that even an answer that comes at once finds it.
        // `endSignIn` reads it for the event and clears it.
        shared()._pendingSignIn = type;
        zumbra::signIn(providerOf(type)->platform);
    });
}

void AccountStore::onFacebookRsp(const std::string& uid, const std::string& accessToken,
                                 const std::string& name, const std::string& avatar) {
    // Without both values there is nothing the server could bind, so the flow ends as a failure
    // and no request is sent.
    if (uid.empty() || accessToken.empty()) return onSignInFailed();
    bind(AccountType::Facebook,
         {{"uid", uid}, {"name", name}, {"avatar", avatar}, {"accessToken", accessToken}});
}

void AccountStore::onAppleAuthRsp(const std::string& uid, const std::string& identityToken,
                                  const std::string& authorizationCode, const std::string& fullName) {
    bind(AccountType::Apple, {{"uid", uid},
                              {"identityToken", identityToken},
                              {"authorizationCode", authorizationCode},
                              {"fullName", fullName}});
}

void AccountStore::onGoogleRsp(const std::string&, const std::string& idToken, const std::string&,
                               const std::string&) {
    if (idToken.empty()) return onSignInFailed();
    bind(AccountType::Google, {{"idToken", idToken}});
}

// Sends the provider's proof to the server. `type` must have a row in the table. The reply handler
// may hold `provider` by reference after this method returns, because that row is static.
void AccountStore::bind(AccountType type, const Json& body) {
    const Provider& provider = *providerOf(type);
    NetworkUtils::POST(provider.bindPath, body, [&provider](bool ok, const std::string& text) {
        // The reply may carry a token, so only its outcome is logged.
        if (provider.type == AccountType::Google) engine::logDebug("bindGoogle:%s", ok ? "ok" : "failed");
        if (!ok) return shared().onSignInFailed();
        shared().handleSignInRsp(provider.type, text);
        Stats::onEvent(provider.bindEvent);
    });
}

void AccountStore::handleSignInRsp(AccountType type, const std::string& text) {
    if (parseJsonQuietly(text).is_null()) {
        engine::logError("Got wrong rsp from server");
        return onSignInFailed();
    }
    {
        // The block frees the lock before the sync starts. `syncFromServer` reads the guarded
        // record again through `isGuest` and `getToken`, and a `std::mutex` must not be locked
        // twice by one thread.
        const std::lock_guard lock(_mutex);
        if (_record) {
            // This has to come before the sync, which turns a guest away.
            _record->type = type;
            _record->ts = engine::Clock::shared().now();
        }
    }
    // Whatever the sync makes of it, the account is bound now.
    syncFromServer([](bool) {
        shared().saveData();
        shared().notifyChanged();
        shared().onSignInSuccessed();
    });
}

void AccountStore::onSignInSuccessed() {
    endSignIn(true);
}

void AccountStore::onSignInFailed() {
    endSignIn(false);
}

void AccountStore::endSignIn(bool success) {
    Stats::onEvent(success ? "signIn_success" : "signIn_error",
                   getEventParams(std::exchange(_pendingSignIn, AccountType::Guest)));
    show<SignResultDialog>(success);
    exp::LoadingLayer::dismiss();
}

Json AccountStore::getEventParams(AccountType type) {
    const Provider* provider = providerOf(type);
    return provider ? Json{{"way", provider->way}} : Json();
}

Json AccountStore::getSignedInAccountEventParams() const {
    // One copy serves both the test and the result, so a change from another thread cannot fall
    // between them.
    const std::optional<AccountInfo> info = storedRecord();
    if (!info || info->type == AccountType::Guest) return nullptr;
    return getEventParams(info->type);
}
