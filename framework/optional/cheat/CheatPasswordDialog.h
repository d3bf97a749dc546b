#pragma once

#include "framework/dialogs/DialogBase.h"

namespace qelvar {

class TextField;

/// Asks for the cheat password. The right one switches the cheats on and says to restart; a wrong one does
/// nothing. Only its cancel button closes it.
class CheatPasswordDialog : public DialogBase {
protected:
    void makeContent() override;

private:
    void save();

    TextField* _field = nullptr;
};

}  // namespace qelvar
