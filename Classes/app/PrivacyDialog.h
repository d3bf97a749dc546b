#pragma once

#include "framework/dialogs/DialogBase.h"

/// Asks the player to accept the privacy policy and the terms, and links to both. Accepting is the only way
/// out, and is stored before the dialog goes.
class PrivacyDialog : public qelvar::DialogBase {
protected:
    void makeContent() override;
};
