#pragma once

#include "Classes/game/GameScene.h"

class ChallengeGameFooter;
class ChallengePuzzleData;

/// A timed replay of a finished picture with a challenge's own items. The clock waits behind the start
/// dialog, runs out into an offer of more time, and a win pays the challenge's reward and leads back to its
/// list. A challenge game is never saved.
class ChallengeGameScene : public GameScene {
public:
    void onEnter() override;
    void update(float seconds) override;
    qelvar::SceneState* getState() override;
    void onBack() override;

protected:
    std::string getPuzzleName() const override;
    void loadCustomResources() override;
    void unloadCustomResources() override;
    void createFooter() override;
    void onGameDone() override;

    void reportGameEnter() override;
    void reportItemFound(TreasureWidget* item) override;
    void reportEvent(const std::string& name, const Json& params) override;

private:
    ChallengePuzzleData* getRecord() const;
    ChallengeGameFooter* getChallengeFooter() const;

    void onTimeout();
    void onRevive();
};
