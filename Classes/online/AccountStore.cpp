// The record, registration and sign-out; AccountStoreSync.cpp has the cloud sync.
#include "Classes/online/AccountStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <utility>

#include "Classes/online/DeleteAccountHelper.h"
#include "bridge/Device.h"
#include "bridge/SignIn.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "framework/online/NetworkUtils.h"
#include "framework/online/UserInfoTracker.h"

using namespace engine;
using namespace qelvar;

namespace {

// The body of the registration request.
Json describeDevice() {
    return {{"package_name", zumbra::getPackage()}, {"country", zumbra::getCountry()},
            {"timezone", zumbra::getTimeZone()},    {"os", zumbra::getOsVersion()},
            {"model", zumbra::getModel()},          {"adid", zumbra::getAdjustId()}};
}

/// A token that no header line can carry would fail every request, and the server could never reject it.
bool isUsable(const std::string& token) {
    // The character is taken as unsigned because iscntrl is undefined for negative values.
    return !token.empty() && std::ranges::none_of(token, [](unsigned char c) { return std::iscntrl(c); });
}

/// Even a damaged reply may hold the token, so none of it is logged.
std::optional<AccountInfo> accountIn(const std::string& reply) {
    // A reply without a token leaves the field empty, so it is refused by the same check.
    const auto info = parseJsonQuietly(reply).get<AccountInfo>();
    return isUsable(info.token) ? std::optional(info) : std::nullopt;
}

// Guest and Apple accounts need no call here.
void signOutOfProvider(AccountType type) {
    if (type == AccountType::Facebook) zumbra::signOut(zumbra::kSocialPlatform::Facebook);
    if (type == AccountType::Google) zumbra::signOut(zumbra::kSocialPlatform::Google);
}

}  // namespace

std::string getAccountFile() {
    return Files::shared().writablePath() + "guid";
}

AccountStore& AccountStore::shared() {
    return singleton<AccountStore>();
}

void AccountStore::loadData() {
    const auto bytes = Files::shared().read(getAccountFile());
    // No file is the normal state before the first registration, so it is not logged.
    if (!bytes) return;
    const Json stored = parseMsgPack(*bytes);
    if (stored.is_null()) return logError("failed to parse account file");
    setRecord(stored.get<AccountInfo>());
}

// Without a record the file is left as it is. The record is copied first, so the lock is not held
// while writing.
void AccountStore::saveData() const {
    if (const auto info = storedRecord()) Files::shared().write(getAccountFile(), toMsgPack(*info));
}

void AccountStore::signInAnonymously(Callback callback) {
    // With a token the callback runs before this call returns; otherwise it waits for the reply.
    if (!getToken().empty()) return report(callback, true);

    if (callback) _waitingCallbacks.push_back(std::move(callback));
    // Sets the flag and tests its old value in one step. Three calls before the reply make one
    // request, and all three callbacks hear its result.
    if (std::exchange(_registering, true)) return;
    NetworkUtils::POST("user/register", describeDevice(),
                       [](bool ok, const std::string& text) { shared().onRegistrationReply(ok, text); });
}

void AccountStore::onRegistrationReply(bool ok, const std::string& text) {
    const std::optional<AccountInfo> account = ok ? accountIn(text) : std::nullopt;
    logDebug("rsp:%s", account ? "registered" : "not registered");
    if (account) {
        // Stored before the callbacks run, so they already find the new token.
        setRecord(*account);
        saveData();
        UserInfoTracker::onUserInfoChanged();
    }

    // A callback may start the next registration.
    _registering = false;
    // The list is moved out first, so a callback that signs in again adds to a fresh list and not
    // to the one being walked.
    for (const Callback& callback : std::exchange(_waitingCallbacks, {})) callback(account.has_value());
}

void AccountStore::signOut() {
    if (auto info = storedRecord()) {
        // Needs the type, which clear resets to Guest.
        signOutOfProvider(info->type);
        info->clear();
        // A blank record replaces the old one instead of none at all, because saveData writes
        // nothing without a record and the old token would return at the next load.
        setRecord(*info);
        saveData();
    }
    // The token is empty now, so this asks for a new guest account unless a registration is
    // already under way. Listeners are told without waiting for the reply.
    signInAnonymously();
    notifyChanged();
}

void AccountStore::signOutByUser() {
    if (isGuest()) return;
    DeleteAccountHelper::deleteSignData();
    signOut();
}

void AccountStore::report(const Callback& callback, bool ok) {
    if (callback) callback(ok);
}

// A missing record and a blank one look the same here; storedRecord tells them apart.
AccountInfo AccountStore::record() const {
    return storedRecord().value_or(AccountInfo());
}

// Returns a copy made under the lock, so the caller can use it after the lock is released.
std::optional<AccountInfo> AccountStore::storedRecord() const {
    const std::lock_guard lock(_mutex);
    return _record;
}

void AccountStore::setRecord(AccountInfo info) {
    const std::lock_guard lock(_mutex);
    _record = std::move(info);
}
