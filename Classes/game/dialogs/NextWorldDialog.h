#pragma once

#include "framework/dialogs/DialogBase.h"

class Puzzle;

/// The last word on a won picture, with one way on: the next picture that was never won, or else the first
/// round that is still to win, or else home. Its button leaves the game's scene, and the dialog goes with
/// that.
class NextWorldDialog : public qelvar::DialogBase {
protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void offerPicture(Puzzle* puzzle);
    void offerRound(Puzzle* puzzle);
    void offerHome();

    void startOnClick(Puzzle* puzzle, int round);
    engine::Node* addDescription(const std::string& text, float size, float lineSpacing);

    // In the content.
    engine::Node* _ribbon = nullptr;
    qelvar::FlatButton* _button = nullptr;
};
