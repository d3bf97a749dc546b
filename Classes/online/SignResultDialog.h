#pragma once

#include "framework/dialogs/DialogBase.h"

/// Tells how a sign-in, or the deletion of the account, ended. Its button closes it, with no result.
class SignResultDialog : public qelvar::DialogBase {
public:
    bool init(bool success);

protected:
    void makeContent() override;

private:
    bool _success = false;
};
