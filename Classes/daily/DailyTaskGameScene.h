#pragma once

#include "Classes/game/GameScene.h"

class DailyTaskPuzzleData;

/// One of the four rounds of a daily day. Its header shows how far the day has got. A won round loads the
/// next; the fourth finishes the day and opens the reward boxes. Leaving loses the day's progress.
class DailyTaskGameScene : public GameScene {
public:
    ~DailyTaskGameScene() override;

    void onEnter() override;
    /// The clock only: daily rounds have no advertisement breaks.
    void update(float seconds) override;
    qelvar::SceneState* getState() override;

    /// Asks first, since the day's progress would be lost.
    void onBack() override;

protected:
    std::string getPuzzleName() const override;
    void loadCustomResources() override;
    void unloadCustomResources() override;
    void makeTreasureProgress() override;
    void onGameDone() override;

    void reportGameEnter() override;
    void reportItemFound(TreasureWidget* item) override;
    void reportEvent(const std::string& name, const Json& params) override;

private:
    DailyTaskPuzzleData& record() const;
    void makeRoundMarkers();
    void finishRound();
    void finishDay();
    /// False when the next picture cannot be had.
    bool startNextRound();

    /// The player chose to leave.
    bool _quitting = false;
};
