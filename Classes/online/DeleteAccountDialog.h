#pragma once

#include <cstdint>
#include <string>

#include "framework/dialogs/DialogBase.h"

/// Deletes the player's account with the game server, after asking twice. Once the server has let it go, the
/// device forgets the player too and starts over as a new guest on the root screen.
class DeleteAccountDialog : public qelvar::DialogBase {
public:
    enum class DeleteProcess : int32_t { Confirm = 0, Final = 2 };

    bool init(DeleteProcess process);

    // Empty for a step that has none.
    std::string getDeleteTitle() const;
    std::string getDeleteContext() const;

    void reportYesEvent() const;
    void reportCancelEvent() const;

    /// The confirmation leads to the final step, which sends the deletion.
    void handleProcess();

protected:
    void makeContent() override;

private:
    DeleteProcess _process = DeleteProcess::Confirm;
};
