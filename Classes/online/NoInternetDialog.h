#pragma once

#include "framework/dialogs/DialogBase.h"

/// Tells the player that there is no connection. Its button closes it, with no result.
class NoInternetDialog : public qelvar::DialogBase {
protected:
    void makeContent() override;
};
