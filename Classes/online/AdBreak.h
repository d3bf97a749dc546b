#pragma once

#include <string>

#include "framework/dialogs/DialogBase.h"

/// A pause in a classic game, which praises the player and says how much is left to find. Its button asks for
/// the interstitial, and closes the dialog with the result 0 whether or not one comes.
class AdBreak : public qelvar::DialogBase {
public:
    /// `leftCount` objects remain in the present area, which may be the picture's last.
    bool init(int leftCount, bool lastGroup);

    /// A word of praise, chosen anew each time.
    std::string getTitle() const;
    std::string getContext() const;

protected:
    void makeContent() override;

private:
    void onContinue();

    int _leftCount = 0;
    bool _lastGroup = false;
};
