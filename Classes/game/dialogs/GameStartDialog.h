#pragma once

#include <string>

#include "framework/dialogs/DialogBase.h"

namespace engine {
class ClippingNode;
}

/// The panel that opens a round of a game mode: a title, an optional description in rich text that makes the
/// panel taller, a framed picture of the mode's own and a start button, which reports 0. A mode's dialog
/// overrides the three hooks, and its `makeContent` runs this one first and then fills `_pictureClip`.
class GameStartDialog : public qelvar::DialogBase {
public:
    void onExit() override;

protected:
    void makeContent() override;
    /// Shows the panel at once, with the backdrop at its full opacity.
    void showEnterAnimation(float delay) override;

    virtual std::string getTitle() { return {}; }
    /// Rich text, with the styles "R" (red) and "G" (dark and bold). Empty for none.
    virtual std::string getContext() { return {}; }
    /// Runs once, as the dialog leaves the screen.
    virtual void unloadResources() {}

    /// Where the mode's picture goes; null when the layout has no such frame.
    engine::ClippingNode* _pictureClip = nullptr;
};
