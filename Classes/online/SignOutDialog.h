#pragma once

#include "Classes/online/AccountListener.h"
#include "framework/dialogs/DialogBase.h"

/// Asks a signed-in player to confirm the sign-out. Once the account is a guest's, it closes and takes the
/// player back to the root screen, so that no screen shows the data of the player who left.
class SignOutDialog : public qelvar::DialogBase, public AccountListener {
public:
    void onEnter() override;
    void onExit() override;
    void onAccountChanged() override;

protected:
    void makeContent() override;
};
