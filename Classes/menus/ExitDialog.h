#pragma once

#include "framework/dialogs/DialogBase.h"

/// Asks whether to leave the game, which then ends at once: everything is stored as it changes. The back key
/// or its back button keeps playing.
class ExitDialog : public qelvar::DialogBase {
protected:
    void makeContent() override;
};
