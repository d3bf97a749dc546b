#pragma once

#include <array>
#include <unordered_map>

#include "Classes/game/footer/GameFooter.h"

namespace engine {
class ClippingNode;
class Label;
}  // namespace engine

class FooterTimer;
namespace qelvar {
class QelvarProgressTimer;
}  // namespace qelvar

/// The footer of a timed challenge: a bar that runs down with the time left, a ring of the items found
/// against those required, and a round window into which the found items fly and stay. Only the
/// challenge's tick moves the clock, through `update`.
class ChallengeGameFooter : public GameFooter {
public:
    bool init(GameData* gameData) override;

    engine::Vec2 getDestPosition(TreasureWidget* item) override;
    void onTreasureFound(TreasureWidget* item) override;
    void onTreasureReachDest(TreasureWidget* item) override;
    void onGameRevive() override;

    void update(float seconds) override;

    float getTimeLeft() const;

private:
    void makeTimer();
    void makeFoundProgress();
    void makeTreasureContainer();

    void showFoundCount();

    /// Where the first finds lie in the window; later ones fall anywhere near its middle.
    static constexpr std::array<engine::Vec2, 4> kSlots{{{-33, -32}, {33, -32}, {-33, 19}, {33, 19}}};
    /// The order in which the items that are on their way were found, from 0.
    std::unordered_map<const TreasureWidget*, int> _slotOf;

    // Children.
    FooterTimer* _timer = nullptr;
    qelvar::QelvarProgressTimer* _foundRing = nullptr;
    engine::Label* _foundLabel = nullptr;
    engine::ClippingNode* _treasureContainer = nullptr;
};
