/*
 * Asks for confirmation, and on consent starts the sign-out in AccountStore without closing
 * itself. The store's report that the account is now a guest's then closes the dialog and leads
 * back to the root screen. It listens only between onEnter() and onExit().
 */
#include "Classes/online/SignOutDialog.h"

#include <nlohmann/json.hpp>

#include "Classes/online/AccountStore.h"
#include "Classes/online/Stats.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/scenes/Navigation.h"
#include "framework/widgets/FlatButton.h"

using namespace qelvar;

void SignOutDialog::makeContent() {
    _content = makeNodeWithXml(nullptr, "layout/sign/sign_out_dialog.xml");
    if (!_content) return;

    if (auto* later = findChildById<FlatButton>(_content, "btn_later")) {
        later->setCallBack([this] {
            Stats::onEvent("signOut_later", AccountStore::shared().getSignedInAccountEventParams());
            dismiss();
        });
    }
    if (auto* signOut = findChildById<FlatButton>(_content, "btn_sign_out")) {
        // The dialog closes when it hears that the account is a guest's.
        signOut->setCallBack([] {
            // Reported before the sign-out, because the parameters describe the signed-in account
            // and must be read while it is still there.
            Stats::onEvent("signOut_click", AccountStore::shared().getSignedInAccountEventParams());
            AccountStore::shared().signOutByUser();
        });
    }
}

void SignOutDialog::onEnter() {
    DialogBase::onEnter();
    AccountStore::shared().addListener(this);
}

void SignOutDialog::onExit() {
    // Undoes the registration of onEnter() before the base class leaves, so no account change
    // reaches a dialog that is gone.
    AccountStore::shared().removeListener(this);
    DialogBase::onExit();
}

void SignOutDialog::onAccountChanged() {
    // A change that leaves the player signed in is no sign-out, so the dialog keeps waiting.
    if (!AccountStore::shared().isGuest()) return;
    dismiss();
    returnToRootScreen();
}
