#pragma once

// Offers from the game server: an update, or any other announcement with one to three buttons. The server is
// asked once per start; its offer is shown as a dialog once the home screen wants it, whichever comes first.
// Engine thread only.

#include <functional>

namespace qelvar {

class BaseUpdateDialog;

/// Makes a new dialog, autoreleased and with no parent; null when it cannot.
using UpdateDialogFactory = std::function<BaseUpdateDialog*()>;

class UpdateChecker {
public:
    UpdateChecker() = delete;

    /// Asks the server, unless a check is already under way or waiting to be shown.
    static void startCheck();
    /// From now on the offer is shown as soon as it is there. True when it was there, and so is shown now;
    /// false when there is no check at all, and the factory is then not kept.
    static bool showUpdateIfAny(UpdateDialogFactory factory);
};

}  // namespace qelvar
