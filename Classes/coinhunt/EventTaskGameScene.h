#pragma once

#include "Classes/game/GameScene.h"

class EventTaskPuzzle;
class EventTaskPuzzleData;

/// The screen of a coin hunt: a minute, and more for an advertisement, to tap the coins hidden in a quarter
/// of a won picture. However it ends, the hunt is over for the day, and what the coins found are worth is
/// paid on the way home. It is never saved.
class EventTaskGameScene : public GameScene {
public:
    void onEnter() override;
    void update(float seconds) override;
    qelvar::SceneState* getState() override;

    void onBack() override;
    /// Marks the hunt as finished for the day.
    void onEventTaskFinish();

protected:
    std::string getPuzzleName() const override;
    void loadCustomResources() override;
    void unloadCustomResources() override;
    void createFooter() override;
    void onGameDone() override;

    void reportGameEnter() override {}
    void reportItemFound(TreasureWidget* /*item*/) override {}
    void reportEvent(const std::string& /*name*/, const Json& /*params*/) override {}

private:
    EventTaskPuzzleData& hunt() const;
    EventTaskPuzzle* task() const;
    void onTimeout();
    void onQuitAnswered(int result);
};
