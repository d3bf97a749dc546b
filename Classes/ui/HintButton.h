#pragma once

#include "Classes/model/player/UserData.h"
#include "framework/widgets/FlatButton.h"

/// The hint button, with a bubble that shows the player's stock of hints, or "+" for none, for as long as it
/// is on screen. Rewarded hints fly to it. What a click does is up to its owner.
class HintButton : public qelvar::FlatButton, public HintChangedListener {
public:
    /// False without the bubble's picture.
    bool init();

    /// After `delay` seconds, squashes, stretches and shines `count` times.
    void showHintCollect(int count, float delay);

    void onHintChanged() override;
    void onEnter() override;
    void onExit() override;

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;

private:
    engine::Sprite* _bubble = nullptr;
    engine::Label* _countLabel = nullptr;
};
