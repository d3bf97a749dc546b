#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Classes/online/AccountInfo.h"
#include "Classes/online/AccountListener.h"
#include "framework/util/ListenerList.h"

/// The device's account with the game server: a guest's at first, and once it is bound to a provider, one
/// whose progress is kept in the cloud. `shared` and the getters are safe on any thread; the rest is for the
/// engine thread.
class AccountStore {
public:
    /// May be empty. It is called exactly once: at once when nothing has to be sent, otherwise later.
    using Callback = std::function<void(bool ok)>;

    static AccountStore& shared();

    AccountStore() { loadData(); }

    /// A missing or damaged file changes nothing.
    void loadData();
    void saveData() const;

    /// Empty while the device is not registered.
    std::string getToken() const { return record().token; }
    int64_t getAccountId() const { return record().id; }
    bool isGuest() const { return record().type == AccountType::Guest; }

    /// Registers the device unless it has an account. Those who ask meanwhile share one request.
    void signInAnonymously(Callback callback = {});
    /// Forgets the account and asks for a new guest's. The progress on the device stays.
    void signOut();
    /// Erases the progress on the device too. It does nothing for a guest, who has no copy in the cloud.
    void signOutByUser();

    // Cloud sync, which fails for a guest.

    /// Merges the cloud's progress into the device's, and sends the result back. A reply that is no JSON
    /// object is a failure, and nothing is sent.
    void syncFromServer(Callback callback = {});
    void syncToServer(Callback callback = {});

    // Binding the account to a provider. A start shows the loading overlay and asks the platform to sign in;
    // its answer comes back to the matching `on...Rsp`. The flow ends in the result dialog either way.

    void signInFaceBook();
    /// Nothing on this platform starts it.
    void signInApple();
    void signInGoogle();
    bool isSignInAppleSupported() const;

    void onFacebookRsp(const std::string& uid, const std::string& accessToken, const std::string& name,
                       const std::string& avatar);
    void onAppleAuthRsp(const std::string& uid, const std::string& identityToken,
                        const std::string& authorizationCode, const std::string& fullName);
    /// Only the id token, the second, is read.
    void onGoogleRsp(const std::string& id, const std::string& idToken, const std::string& name,
                     const std::string& avatar);
    /// Takes the server's reply to a bind, which must be JSON but is not read otherwise.
    void handleSignInRsp(AccountType type, const std::string& text);
    void onSignInSuccessed();
    void onSignInFailed();

    /// {"way": ...} for a provider, null for a guest.
    static Json getEventParams(AccountType type);
    /// Null without a record or for a guest.
    Json getSignedInAccountEventParams() const;

    void addListener(AccountListener* listener) { _listeners.add(listener); }
    void removeListener(AccountListener* listener) { _listeners.remove(listener); }
    void notifyChanged() { _listeners.notify(&AccountListener::onAccountChanged); }

private:
    static void report(const Callback& callback, bool ok);

    /// A copy, which is an unregistered guest's when there is no record.
    AccountInfo record() const;
    std::optional<AccountInfo> storedRecord() const;
    void setRecord(AccountInfo info);

    void onRegistrationReply(bool ok, const std::string& text);
    void startSignIn(AccountType type);
    void bind(AccountType type, const Json& body);
    void endSignIn(bool success);

    std::optional<AccountInfo> _record;
    bool _registering = false;
    std::vector<Callback> _waitingCallbacks;
    /// The provider of the sign-in under way; a guest's while there is none.
    AccountType _pendingSignIn = AccountType::Guest;
    qelvar::ListenerList<AccountListener> _listeners;
    /// Guards `_record`.
    mutable std::mutex _mutex;
};

std::string getAccountFile();
