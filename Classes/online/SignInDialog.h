#pragma once

#include "Classes/online/AccountListener.h"
#include "bridge/SocialPlatform.h"
#include "framework/dialogs/DialogBase.h"

namespace qelvar {
class FlatButton;
}

/// Offers a guest the providers to sign in with, and starts the chosen sign-in. It stays up while that runs,
/// and closes by itself once the account is no guest's.
class SignInDialog : public qelvar::DialogBase, public AccountListener {
public:
    void onEnter() override;
    void onExit() override;
    void onAccountChanged() override;

    /// A new button with no parent, for Google or Facebook; null for any other provider.
    qelvar::FlatButton* makeButton(zumbra::kSocialPlatform platform);

protected:
    void makeContent() override;
};
