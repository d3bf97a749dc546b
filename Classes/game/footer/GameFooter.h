#pragma once

#include <functional>
#include <string>

#include "Classes/model/play/GameData.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

class TreasureWidget;

/// The strip at the bottom of the game screen, which shows what is left to find and takes in what is found.
/// Each mode derives its own, and the scene knows it by these operations alone. Points are in the world.
class GameFooter : public engine::Node {
public:
    virtual bool init(GameData* gameData);

    virtual void showEnterAnimation() {}
    /// Hears the scene's touches, and never claims one.
    virtual bool onTouchBegan(engine::Touch& /*touch*/, engine::Event& /*event*/) { return false; }

    /// Makes ready for an item, and tells where it will land.
    virtual engine::Vec2 getDestPosition(TreasureWidget* /*item*/) { return {0, 0}; }
    virtual engine::Vec2 getProgressTimerPosition() const { return {0, 0}; }

    /// Starts the item's flight. The game data already counts it.
    virtual void onTreasureFound(TreasureWidget* /*item*/) {}
    virtual void onTreasureReachDest(TreasureWidget* /*item*/) {}

    virtual void onGameRevive() {}
    virtual void onGameDone() {}

protected:
    /// Tells where a target is now.
    using Aim = std::function<engine::Vec2()>;

    /// Lifts the item into the scene, where it swells and swings back from its `getDestPosition`. It then
    /// darts to `landing`, is handed to `onTreasureReachDest`, and goes.
    void flyTreasure(TreasureWidget* item, const Aim& landing);

    // Steps of a flight. Each starts a pooled effect in the scene, which leaves it again when it is over.
    engine::Action* showParticle(const std::string& file, engine::Vec2 position);
    /// The trail of a dart. That of a kind's `last` item is the richer.
    engine::Action* showTailParticle(bool last, engine::Vec2 from, const Aim& to);

    engine::RefPtr<GameData> _gameData;
};
