#include "Classes/game/GameScene.h"

GameScene* GameScene::getCurrent() {
    return dynamic_cast<GameScene*>(engine::Director::shared().activeScene());
}

GameScene::GameScene() = default;
GameScene::~GameScene() = default;

bool GameScene::init(GameData* data) {
    _gameData = data;
    return data != nullptr;
}

bool GameScene::init(qelvar::SceneState*) {
    return false;
}
qelvar::SceneState* GameScene::getState() {
    return qelvar::makeState<GameScene>();
}
void GameScene::onEnter() {
    StatefulScene::onEnter();
}
void GameScene::onEnterFinished() {
    StatefulScene::onEnterFinished();
}
void GameScene::onExit() {
    StatefulScene::onExit();
}
engine::Vec2 GameScene::getProgressTimerPosition() const {
    return {};
}
engine::Vec2 GameScene::getGameGiftBoxSpinePosition() const {
    return {};
}
Puzzle* GameScene::getNextUnfinishedPuzzle() const {
    return nullptr;
}
Puzzle* GameScene::getFirstExtraPuzzle() const {
    return nullptr;
}
void GameScene::update(float) {}
void GameScene::onBack() {}
void GameScene::moveToNewArea(bool) {}
