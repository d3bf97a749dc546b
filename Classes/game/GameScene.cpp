// Building the screen, its tick, and leaving it.

#include "Classes/game/GameScene.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/game/GameGiftBox.h"
#include "Classes/game/GameLoader.h"
#include "Classes/game/dialogs/ExtraEnterDialog.h"
#include "Classes/game/footer/GameFooter.h"
#include "Classes/game/picture/PictureWidget.h"
#include "Classes/game/picture/TreasureFoundPopup.h"
#include "Classes/home/ScreenBelow.h"
#include "Classes/menus/SettingDialog.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AdManager.h"
#include "Classes/ui/HintButton.h"
#include "Classes/ui/Rounds.h"
#include "Classes/ui/TransitionLayer.h"
#include "bridge/Ads.h"
#include "bridge/RemoteConfig.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/NodeEvents.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/scenes/Navigation.h"
#include "framework/text/Format.h"
#include "framework/text/Split.h"
#include "framework/text/Strings.h"

using engine::Director;
using engine::Vec2;
using qelvar::findChildById;
using qelvar::FlatButton;

namespace {

constexpr char kSheet[] = "res/game.plist";
constexpr char kSheetTexture[] = "res/game.webp";

constexpr char kTickKey[] = "update";
constexpr float kTickSeconds = 0.1f;
// Applies after every pause too, since onGameResume schedules the tick anew.
constexpr float kFirstTickDelay = 1.0f;

constexpr float kGapBelowFooter = 10;
constexpr int kFoundPopupZOrder = 100;
constexpr float kExtraEnterDelay = 0.6f;
// Rounds run from 0, the classic one, to this.
constexpr int kLastRound = 2;

}  // namespace

GameScene* GameScene::getCurrent() {
    return dynamic_cast<GameScene*>(Director::shared().activeScene());
}

GameScene::GameScene() = default;
GameScene::~GameScene() = default;

// ---- Building

bool GameScene::init(GameData* data) {
    // A game with nothing to find could be neither won nor left.
    if (!data || data->getTreasureTotalCount() == 0 || !StatefulScene::init(nullptr)) return false;
    // Set before anything is built, because the layout, the footer and the buttons read the game
    // from here.
    _gameData = data;
    loadResources();
    if (!initLayout() || !initContent()) return false;
    // Input is connected once everything is built, so the handlers find the picture and the
    // buttons in place.
    qelvar::registerTouchEvents(this);
    qelvar::registerKeyboardEvents(this);
    if (data->mode == GameMode::Classic) startClassicGame();
    return true;
}

bool GameScene::init(qelvar::SceneState* state) {
    if (!state) return false;
    const Json& values = state->values();
    // Must be read before the init below, which starts a classic game at once: the flag is what
    // keeps the opening zoom and the enter report from being repeated.
    _restart = opt(values, "restart", false);
    if (!init(state->object<GameData>("data"))) return false;
    // The camera can be put back only now, since init has just built the picture it belongs to.
    _picture->getContentNode()->setScale(opt(values, "scale", 0.0f));
    _picture->getContentNode()->setPosition(opt(values, "position", Vec2{0, 0}));
    return true;
}

qelvar::SceneState* GameScene::getState() {
    return fillState(qelvar::makeState<GameScene>());
}

// Takes the state from its caller, so that a derived scene can pass one made for its own class and
// still store the same values.
qelvar::SceneState* GameScene::fillState(qelvar::SceneState* state) const {
    // The game object itself goes along, so the rebuilt scene plays on with the finds already
    // made.
    state->objects["data"] = _gameData.get();
    // One number is enough as long as the picture is scaled alike in both directions.
    state->values()["scale"] = _picture->getContentNode()->scale().x;
    state->values()["position"] = _picture->getContentNode()->position();
    return state;
}

bool GameScene::initLayout() {
    // With a bottom inset of 34 the layout receives 44.
    const float footerY = qelvar::getBottomInset() + kGapBelowFooter;
    _layoutRoot = qelvar::makeNodeWithXml(this, "layout/scene_game.xml",
                                          {{"banner_height", qelvar::formatText("%f", footerY)}});
    _footerBackground = findChildById(_layoutRoot, "bg_footer");
    _nextLabel = findChildById<engine::Label>(_footerBackground, "next_label");
    _hud = findChildById(_layoutRoot, "hud");
    _hintButton = findChildById<HintButton>(_hud, "btn_hint");
    _footerButton = findChildById<FlatButton>(_hud, "btn_footer");
    _giftBox = findChildById<GameGiftBox>(_hud, "gift_box");
    // These are used later without a test, so a layout that lacks one fails here. The home and
    // settings buttons may be absent, and initHud checks for them.
    return _nextLabel && _hintButton && _footerButton && _giftBox;
}

bool GameScene::initContent() {
    _picture = qelvar::make<PictureWidget>(_layoutRoot, _gameData);
    createFooter();
    _foundPopup = qelvar::create<TreasureFoundPopup>();
    if (!_picture || !_footer || !_foundPopup) return false;

    // Puts the picture against the top edge: on a screen 2000 high, one that is 1500 high after
    // scaling gets y = 500.
    _picture->setPosition({0, qelvar::visibleSize().height - qelvar::scaledSize(*_picture).y});
    addChild(_foundPopup, kFoundPopupZOrder);
    makeTreasureProgress();
    updateNextLabel();
    initHud();
    computeContentBounds();
    return true;
}

void GameScene::initHud() {
    if (auto* home = findChildById<FlatButton>(_hud, "btn_home")) home->setCallBack([this] { onBack(); });
    if (auto* settings = findChildById<FlatButton>(_hud, "btn_setting"))
        settings->setCallBack([this] { showDialog<SettingDialog>(true); });
    _hintButton->setCallBack([this] { useHint(); });
    _footerButton->setCallBack([this] { slideFooter(_footerClosed); });
    // The layout has a gift box in every mode, and initLayout insists on it. The member becomes
    // null before the node goes, and getGameGiftBoxSpinePosition relies on that null.
    if (_gameData->mode != GameMode::Classic) std::exchange(_giftBox, nullptr)->removeFromParent();
}

void GameScene::startClassicGame() {
    if (Settings::getBool(Settings::kTutorialShown, false))
        showEnterAnimation();
    else
        initTutorial();
    _gameData->adBreakFirst = zumbra::getIntConfig("ad_break_first");
    _gameData->adBreakInterval = zumbra::getIntConfig("ad_break_interval");
    qelvar::parseInts(zumbra::getStringConfig("rate_interval"), ',', _rateCounts);
}

void GameScene::loadResources() {
    engine::SpriteFrameCache::shared().addSheetFile(kSheet);
    loadCustomResources();
}

// What is dropped depends on what comes next. Another game keeps the sheets, and the textures too
// if it shows the same picture. The loader's holding scene keeps the sheets alone, as a game is
// meant to follow. For other screens everything goes. The successor must already be the active
// scene here: if this one still were, it would compare its picture with itself and drop nothing.
void GameScene::unloadResources() {
    if (const GameScene* next = getCurrent()) {
        if (next->_gameData->getPuzzleId() != _gameData->getPuzzleId())
            _gameData->puzzleData->unloadTextures();
        return;
    }
    _gameData->puzzleData->unloadTextures();

    const engine::Scene* next = Director::shared().runningScene();
    if (next && next->name() == GameLoader::kHoldingSceneName) return;
    engine::SpriteFrameCache::shared().removeSheetFile(kSheet);
    engine::TextureCache::shared().remove(kSheetTexture);
    unloadCustomResources();
}

// ---- Coming and going

void GameScene::onEnter() {
    StatefulScene::onEnter();
    AdManager::shared().addAdListener(this);
    if (!isInTutorial()) AdManager::shared().showBanner();
}

void GameScene::onEnterFinished() {
    StatefulScene::onEnterFinished();
    zumbra::enableShowGdpr();
    const int round = _gameData->round;
    // No finds in a later round means that it has just begun; a round taken up again with finds
    // skips the dialog. Opening it through showDialog holds the tick until it closes.
    if (round > 0 && _gameData->getTotalFoundCount() == 0)
        showDialog<ExtraEnterDialog>(round, getRoundName(round), kExtraEnterDelay);
}

void GameScene::onExit() {
    AdManager::shared().removeAdListener(this);
    unloadResources();
    StatefulScene::onExit();
}

void GameScene::onBack() {
    // The win has its own way out, which leads past its reward.
    if (_gameData->isAllTreasuresFound()) return;
    // goBack does not save, so it has to be done before leaving.
    _gameData->saveProgression();
    goBack();
}

void GameScene::goBack() {
    // A second call would take one more screen off the back stack. The flag also stops dialogs,
    // delayed steps and the restart of the tick from here on.
    if (std::exchange(_leaving, true)) return;
    onGamePause();
    qelvar::make<TransitionLayer>(this);
    Director::shared().replaceScene(qelvar::TransitionCustom::create(popScreenBelow(), "trans/game_to_home"));
}

// ---- The tick

void GameScene::showEnterAnimation() {
    if (!_restart) {
        _picture->showEnterAnimation();
        _footer->showEnterAnimation();
    }
    // Outside the condition, because a rebuilt scene needs its tick as well.
    onGameStart();
}

void GameScene::onGameStart() {
    onGameResume();
    if (!_restart) reportGameEnter();
}

void GameScene::onGamePause() {
    unschedule(kTickKey);
}

void GameScene::onGameResume() {
    // Checked here so that callers need not: a dialog that closes after the win, or during the way
    // out, does not start the tick again.
    if (_leaving || _gameData->isAllTreasuresFound()) return;
    schedule(
        kTickKey, kTickSeconds, [this](float seconds) { update(seconds); }, kFirstTickDelay);
}

bool GameScene::canShowDialog() const {
    return !_leaving && Director::shared().runningScene() == this;
}

void GameScene::pauseUntilGone(engine::Node* dialog) {
    // Counts nested dialogs. With two open the depth is 2; closing one leaves 1 and the game stays
    // paused, and closing the other gives 0 and resumes it.
    ++_pauseDepth;
    onGamePause();
    // Held weakly, because the dialog's exit may come after the scene has gone.
    dialog->setExitCallback([weak = engine::WeakPtr<GameScene>(this)] {
        GameScene* scene = weak.get();
        if (scene && --scene->_pauseDepth <= 0) scene->onGameResume();
    });
}

void GameScene::runDelayed(const std::function<void()>& step, float delay) {
    _inputEnabled = false;
    // A number of its own for each step, say delayed_1 and delayed_2, keeps a second step from
    // sharing the first one's timer.
    scheduleOnce(qelvar::formatText("delayed_%d", ++_delayedSteps), delay, [this, step] {
        if (_leaving) return;
        // Touches come back before the step runs, so the step can turn them off again, for
        // instance by calling runDelayed itself.
        _inputEnabled = true;
        step();
    });
}

void GameScene::onRewardReceived(int) {
    _gameData->adBreakTimer = 0;
}

void GameScene::onInterstitialClosed() {
    _gameData->adBreakTimer = 0;
}

void GameScene::onOpenAdClosed() {
    _gameData->adBreakTimer = 0;
}

// ---- What others ask

GameData* GameScene::getGameData() const {
    return _gameData;
}

std::string GameScene::getPuzzleName() const {
    return qelvar::getLocalizedString(_gameData->puzzleData->puzzle->names);
}

Vec2 GameScene::getProgressTimerPosition() const {
    return _footer->getProgressTimerPosition();
}

Vec2 GameScene::getGameGiftBoxSpinePosition() const {
    // Other modes have no box, and get the origin.
    return _giftBox ? _giftBox->getBoxSpinePosition() : Vec2{0, 0};
}

Puzzle* GameScene::getNextUnfinishedPuzzle() const {
    const PuzzleList& puzzles = PuzzleStore::shared().getPuzzles();
    // From index 5, with 6 locked and 7 finished, this finds 8. It does not go back to earlier
    // pictures, so after the last one the result is null.
    const auto found = std::ranges::find_if(puzzles, [this](const Puzzle* puzzle) {
        return puzzle->index > _gameData->getPuzzleIndex() && !puzzle->isLocked() && !puzzle->isFinished();
    });
    return found == puzzles.end() ? nullptr : found->get();
}

Puzzle* GameScene::getFirstExtraPuzzle() const {
    const PuzzleList& puzzles = PuzzleStore::shared().getPuzzles();
    const auto found = std::ranges::find_if(puzzles, [](const Puzzle* puzzle) {
        // A level of 0, 1 or 2 is a round still to be won; at 3 the picture has none left and is
        // passed over.
        return UserData::shared().getPuzzleExtraLevel(puzzle->id) <= kLastRound;
    });
    return found == puzzles.end() ? nullptr : found->get();
}
