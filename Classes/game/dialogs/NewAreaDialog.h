#pragma once

#include "framework/dialogs/DialogBase.h"

/// Shows the area that has just been opened. Its button takes the camera there; a player who has seen it
/// often enough gets a second one, which opens the area and leaves the camera where it is.
class NewAreaDialog : public qelvar::DialogBase {
public:
    /// `stage` counts the pictures from 1. The thumbnail is 312 by 390, anchored at its centre, with no
    /// parent.
    bool init(int stage, engine::Node* thumbnail);

    /// Hands back to the running game, and closes.
    void moveToNewArea(bool moveCamera);

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void bindButton(const char* id, const char* event, bool moveCamera);
    void report(const char* event) const;

    int _stage = 0;
    engine::RefPtr<engine::Node> _thumbnail;
};
