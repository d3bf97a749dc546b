#pragma once

#include "Classes/game/footer/GameFooter.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class FooterTimer;

/// The footer of a coin hunt: the time left, on a bar that turns orange and then red as it runs out, and a
/// box into which every coin flies, with what the coins found are worth.
class EventTaskGameFooter : public GameFooter {
public:
    bool init(GameData* gameData) override;

    engine::Vec2 getDestPosition(TreasureWidget* item) override;
    void onTreasureFound(TreasureWidget* item) override;
    void onTreasureReachDest(TreasureWidget* item) override;
    void onGameRevive() override;

    /// Counts the time down by one tick of the game.
    void update(float seconds) override;

private:
    void makeTimer();
    void makeCoinBox();
    void showCoinCount();

    // Children; each is null when its picture is missing.
    FooterTimer* _timer = nullptr;
    engine::Sprite* _coinBox = nullptr;
    engine::Label* _coinLabel = nullptr;
};
