#pragma once

#include "Classes/game/footer/GameFooter.h"
#include "engine/render/NineSlice.h"
#include "engine/widgets/ListView.h"

class TreasureProgressTimer;
class TreasureProgressWidget;

/// The footer of classic games and daily rounds: a row with a tile for each kind of hidden object, the
/// unfinished ones first, and a counter in the corner. A tapped tile tells its name in a bubble.
class ClassicGameFooter : public GameFooter {
public:
    bool init(GameData* gameData) override;

    void showEnterAnimation() override;
    bool onTouchBegan(engine::Touch& touch, engine::Event& event) override;

    /// Starts to scroll the item's tile to the middle, and tells where that will come to rest.
    engine::Vec2 getDestPosition(TreasureWidget* item) override;
    engine::Vec2 getProgressTimerPosition() const override;

    void onTreasureFound(TreasureWidget* item) override;
    void onTreasureReachDest(TreasureWidget* item) override;
    void onGameDone() override;

private:
    void makeList();
    void makeTreasureProgress();
    void makeProgressTimer();
    void updateProgressTimer();

    TreasureProgressWidget* tileOf(const TreasureWidget* item) const;
    TreasureProgressWidget* tileAt(int index) const;
    /// Where the tile at an index rests, in the list's inner container.
    engine::Vec2 getProgressWidgetPosition(int index) const;
    /// The tile's centre in the world, or else the nearest place where a tile is in view.
    engine::Vec2 getLandingPosition(const TreasureProgressWidget* tile) const;
    /// Scrolls the tile to the middle, or jumps when the way is no longer than `jumpWithin`. Gives the place
    /// in the world where it will rest.
    engine::Vec2 bringToMiddle(const TreasureProgressWidget* tile, float seconds, float jumpWithin);
    /// Sends a completed tile behind the unfinished ones.
    void updateOrder(TreasureProgressWidget* tile);
    void slideToPlace(int index);

    void makeNameBubble();
    void showTreasureNamePopup(TreasureProgressWidget* tile);
    void placeNameBubble(const std::string& name, engine::Vec2 tileCenter);
    void hideTreasureNamePopup();

    // Children.
    engine::ListView* _list = nullptr;
    TreasureProgressTimer* _progressTimer = nullptr;

    /// A child of the scene; null until a tile is tapped.
    engine::RefPtr<engine::NineSlice> _nameBubble;
};
