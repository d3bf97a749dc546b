#pragma once

#include "Classes/model/player/UserData.h"
#include "framework/widgets/FlatButton.h"
#include "framework/widgets/ScoreController.h"

/// The coin counter, which shows the player's balance for as long as it is on screen. Rewarded coins fly to
/// it. It takes no touches unless they are turned on.
class CoinHud : public qelvar::FlatButton, public CoinChangedListener {
public:
    /// The running scene's counter, or null.
    static CoinHud* getCurrent();

    bool init();

    /// Of its centre.
    engine::Vec2 getWorldPosition() const;

    /// After `delay` seconds, bounces and shines once for every five coins of `count`.
    void showCoinCollect(int count, float delay);

    /// A plus sign on the coin.
    void setAddIconVisible(bool visible);

    void onCoinChanged() override;
    void onEnter() override;
    void onExit() override;

protected:
    bool containsPoint(engine::Vec2 worldPoint) const override;
    void doLayout() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;

private:
    void shine();

    qelvar::ScoreController* _scoreController = nullptr;
    /// Null until it is first shown.
    engine::Sprite* _addIcon = nullptr;
};
