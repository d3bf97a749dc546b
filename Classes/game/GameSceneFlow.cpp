// From the first find to the win: what is recorded, which dialogs follow, hints, breaks and analytics.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/game/GameGiftBox.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/dialogs/GameGiftRewardDialog.h"
#include "Classes/game/dialogs/HintAcquireDialog.h"
#include "Classes/game/dialogs/NewAreaDialog.h"
#include "Classes/game/dialogs/WinRewardDialog.h"
#include "Classes/game/footer/GameFooter.h"
#include "Classes/game/picture/CloudWidget.h"
#include "Classes/game/picture/PictureWidget.h"
#include "Classes/game/picture/TreasureFoundPopup.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/AdBreak.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/FeedbackHelper.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/Sounds.h"
#include "engine/render/RenderTexture.h"
#include "framework/feedback/RateUsDialog.h"
#include "framework/text/Format.h"

using engine::Vec2;
using qelvar::formatText;

namespace {

// Seconds from a find to what follows it, in which the item flies to the footer.
constexpr float kGiftDelay = 1.0f;
constexpr float kRateUsDelay = 1.0f;
// With any other result Settings::kRateUs stays unset, so a later count in _rateCounts can bring
// the question up again.
constexpr int kRateUsRated = 0;
constexpr float kNewAreaDelay = 1.1f;
constexpr float kWinDelay = 1.1f;
constexpr float kExtraRoundWinDelay = 1.3f;

constexpr int kThumbnailWidth = 312;
constexpr int kThumbnailHeight = 390;
constexpr float kThumbnailScale = 0.5f;

constexpr float kCameraDelay = 0.17f;
constexpr float kCameraSeconds = 0.67f;

constexpr int kEarlyPictures = 3;

engine::Size pictureSize(const GameData& game) {
    return {game.puzzleData->width, game.puzzleData->height};
}

}  // namespace

// ---- Finds

void GameScene::onTreasureFound(TreasureWidget* item) {
    // The find is recorded first because checkStatus and checkPopups ask _gameData whether the
    // group or the picture is complete. The popup takes its place from the item, so it is shown
    // while the item is still in the picture.
    recordFind(item);
    if (!isInTutorial()) showFoundPopup(*item);
    _picture->removeTreasure(item);
    _footer->onTreasureFound(item);
    if (_giftBox) _giftBox->onTreasureFound();
    checkStatus();
    checkPopups();
    Sounds::vibrate();
}

void GameScene::recordFind(TreasureWidget* item) {
    _gameData->setFound(item->getTreasureData(), item->getItemIndex());
    _gameData->save();
    reportItemFound(item);
    // This must be done before checkPopups, which compares the new total with _rateCounts.
    UserData::shared().addTotalFoundCount(1);
}

void GameScene::showFoundPopup(const TreasureWidget& item) {
    const Vec2 top = item.toWorld({0, 0}) + Vec2{0, item.contentSize().height / 2};
    _foundPopup->show(_gameData, item.getTreasureData(), top);
}

void GameScene::checkStatus() {
    if (_gameData->mode != GameMode::Classic) return;
    // The win is tested before the cleared area: the last item completes its group too, and in the
    // other order the win would be reported as one more cleared area.
    if (_gameData->isAllTreasuresFound()) {
        recordWin();
    } else if (_gameData->isCurrentGroupFound()) {
        const int area = _gameData->getCurrentGroupIndex();
        reportEvent("game_area_clear", {{"area", area}});
        if (isEarlyFirstPlay())
            Stats::onEvent(formatText("Level%d_enter_area_%d", _gameData->getPuzzleIndex() + 1, area + 1));
    }
}

void GameScene::recordWin() {
    // The events go out before storeWin, so they carry the finish counts as they stood during this
    // game, plus one. The sync follows the storing, so that it can include the win.
    reportEvent("game_finish", nullptr);
    if (isEarlyFirstPlay()) Stats::onEvent(formatText("Level_clear_%d", _gameData->getPuzzleIndex() + 1));
    _gameData->storeWin();
    AccountStore::shared().syncToServer();
    _gameData->saveProgression();
}

// ---- What follows a find

void GameScene::checkPopups() {
    // One call starts at most one thing: the gift, else the rating question, else the win, else
    // the new area. The first two dialogs call checkPopups again when they close, which brings up
    // what they held back. If the last item also fills the gift box, the gift comes first and its
    // callback leads on to onGameDone.
    if (_giftBox && _giftBox->isFull()) {
        // A find made while the reward is pending starts nothing here. The gift dialog's callback
        // checks the rest later.
        if (!_giftBox->isRewardPending()) runDelayed([this] { showGift(); }, kGiftDelay);
    } else if (canShowRateUs()) {
        // The count is used up before the dialog opens. Its callback calls checkPopups with the
        // same total, and would otherwise ask again at once. The search cannot fail, because
        // canShowRateUs has just found the total in the list.
        _rateCounts.erase(std::ranges::find(_rateCounts, UserData::shared().getTotalFoundCount()));
        runDelayed([this] { showRateUs(); }, kRateUsDelay);
    } else if (_gameData->isAllTreasuresFound()) {
        onGameDone();
    } else if (_gameData->isCurrentGroupFound()) {
        onAreaClear();
    }
}

bool GameScene::canShowRateUs() const {
    // Only an exact match asks. With counts of 10 and 30, a total of 11 to 29 brings no question,
    // while a gift shown at 10 only puts it off until that dialog closes, if nothing more is found
    // meanwhile.
    return !Settings::getBool(Settings::kRateUs, false) &&
           std::ranges::count(_rateCounts, UserData::shared().getTotalFoundCount()) > 0;
}

void GameScene::showGift() {
    _foundPopup->hide();
    auto* dialog = showDialog<GameGiftRewardDialog>(_giftBox->getStage());
    if (!dialog) return;
    _giftBox->showRewardAnimation();
    // The dialog may close after the scene is gone, hence the weak pointer. A scene that exists
    // but no longer runs still has its box told of the reward, but opens no further dialog.
    dialog->setCallback([weak = engine::WeakPtr<GameScene>(this)](int) {
        GameScene* scene = weak.get();
        if (!scene) return;
        scene->_giftBox->onRewardReceived();
        if (scene->isRunning()) scene->checkPopups();
    });
}

void GameScene::showRateUs() {
    _foundPopup->hide();
    auto* dialog =
        showDialog<qelvar::RateUsDialog>(FeedbackHelper::shared(), qelvar::RateUsDialogOption(), 0.0f);
    if (!dialog) return;
    dialog->setCallback([weak = engine::WeakPtr<GameScene>(this)](int result) {
        // The answer is stored before the scene is looked up, so it is kept even if the scene has
        // gone, and canShowRateUs already sees it when checkPopups runs.
        if (result == kRateUsRated) Settings::set(Settings::kRateUs, true);
        GameScene* scene = weak.get();
        if (scene && scene->isRunning()) scene->checkPopups();
    });
}

void GameScene::onGameDone() {
    onGamePause();
    _footer->onGameDone();
    const int round = _gameData->round;
    // This dialog is made at once and handed its delay, unlike the others here, which wait in
    // runDelayed: 1.1 seconds in round 0 and 1.3 in later rounds.
    qelvar::show<WinRewardDialog>(round, _gameData->firstPlay, round > 0 ? kExtraRoundWinDelay : kWinDelay);
    runDelayed([this] { _foundPopup->hide(); }, kWinDelay);
}

// ---- New areas

void GameScene::onAreaClear() {
    runDelayed([this] { showNewAreaDialog(); }, kNewAreaDelay);
}

void GameScene::showNewAreaDialog() {
    _foundPopup->hide();
    // The current group index is taken as the area being opened, here and in moveToNewArea. Both
    // pass the index before it to the picture's cloud calls.
    const int area = _gameData->getCurrentGroupIndex();
    engine::Node* thumbnail = makeAreaThumbnail(area);
    _picture->generateCloud(area - 1);
    // Without the dialog's button, the area would never get its items.
    if (!qelvar::show<NewAreaDialog>(_gameData->getPuzzleIndex() + 1, thumbnail)) moveToNewArea(true);
    updateNextLabel();
}

/// The picture is drawn from another camera and with no clouds, and all is put back before the screen is.
engine::Node* GameScene::makeAreaThumbnail(int area) {
    auto* thumbnail = engine::RenderTexture::fromSize(kThumbnailWidth, kThumbnailHeight);
    // Nothing has been changed yet, so this return has nothing to put back. A return added after
    // the scale is set would have to restore the scale, the position and the clouds.
    if (!thumbnail) return nullptr;
    engine::Node& content = *_picture->getContentNode();
    const Vec2 scale = content.scale();
    const Vec2 position = content.position();
    // The areas form two columns, numbered along each row, and center() is half the picture's
    // size. In a picture of 2000 by 3000, area 1 is column 1, row 0, so its middle is (1.5 * 1000,
    // 0.5 * 1500) = (1500, 750).
    const Vec2 areaCenter = (Vec2(area % 2, area / 2) + 0.5f) * pictureSize(*_gameData).center();

    content.setScale(kThumbnailScale);
    // A content point p is drawn at position + scale * p, so this puts the area's middle in the
    // middle of the texture. For a content size of 312 by 390 and a middle at (1500, 750), the
    // position is (156 - 750, 195 - 375) = (-594, -180).
    content.setPosition(thumbnail->contentSize().center() - kThumbnailScale * areaCenter);
    _picture->getCloudWidget()->setVisible(false);
    thumbnail->render(content);

    _picture->getCloudWidget()->setVisible(true);
    content.setScale(scale);
    content.setPosition(position);
    return thumbnail;
}

void GameScene::moveToNewArea(bool moveCamera) {
    if (moveCamera) _picture->cameraMoveToNewArea(kCameraSeconds, kCameraDelay);
    _picture->createTreasures(true);
    // The index is taken now and captured by value, so that finds made during the wait cannot
    // change which cloud goes.
    const int clearedArea = _gameData->getCurrentGroupIndex() - 1;
    // The cloud goes after 0.17 + 0.67 = 0.84 seconds, when the camera has arrived. The wait is
    // the same when moveCamera is false.
    _picture->scheduleOnce("eliminate_cloud", kCameraDelay + kCameraSeconds, [this, clearedArea] {
        _picture->eliminateCloud(clearedArea);
        Sounds::playEffect(Sounds::EffectType::NEW_AREA_CLOUDS);
    });
}

// ---- Hints

void GameScene::useHint() {
    // With no items in the picture a hint would be spent on nothing. While one is showing, another
    // request only moves to it and costs nothing. The player's stock is touched only after both
    // tests.
    if (_picture->getTreasures().empty()) return;
    if (_picture->isHintShowing())
        _picture->moveToHint();
    else if (UserData::shared().useHint(1))
        doShowHint();
    else
        showDialog<HintAcquireDialog>();
}

void GameScene::doShowHint() {
    _picture->showHint();
    ++_gameData->hintsUsed;
}

// ---- The tick

void GameScene::update(float seconds) {
    _gameData->update(seconds);
    if (!canShowAdBreak()) return;
    showDialog<AdBreak>(_gameData->getCurrentLeftCount(), _gameData->isLastGroup());
    // The timer starts over as the break is requested, so that the break is not due again as soon
    // as its dialog closes.
    _gameData->adBreakTimer = 0;
}

bool GameScene::canShowAdBreak() const {
    const auto isDialog = [](const Node* child) {
        return dynamic_cast<const qelvar::DialogBase*>(child) != nullptr;
    };
    const AdManager& ads = AdManager::shared();
    // A break waits while any direct child of the scene is a dialog, whichever class derived from
    // DialogBase it is.
    return _inputEnabled && _gameData->shouldShowAdBreak() && std::ranges::none_of(children(), isDialog) &&
           ads.isEnabled() && ads.isReady(AdUnit::kAdBreak);
}

// ---- Analytics

bool GameScene::isEarlyFirstPlay() const {
    // The index counts from 0 and the event names from 1, so the numbered level events cover
    // pictures 1 to 3, and only on their first play.
    return _gameData->firstPlay && _gameData->getPuzzleIndex() < kEarlyPictures;
}

std::string GameScene::getItemId(const TreasureWidget& item) {
    // The index is sent counting from 1: the first item of an image "cat" becomes "cat_1".
    return formatText("%s_%d", item.getTreasureData()->imageId, item.getItemIndex() + 1);
}

void GameScene::reportGameEnter() {
    reportEvent("game_enter", nullptr);
    if (isEarlyFirstPlay()) Stats::onEvent(formatText("Level_enter_%d", _gameData->getPuzzleIndex() + 1));
}

void GameScene::reportItemFound(TreasureWidget* item) {
    reportEvent("game_find_item", {{"itemId", getItemId(*item)},
                                   {"found", _gameData->getTotalFoundCount()},
                                   {"area", item->getBoundingArea(pictureSize(*_gameData))}});
}

void GameScene::reportEvent(const std::string& name, const Json& params) {
    const int id = _gameData->getPuzzleId();
    // A null params is fine, because the first assignment by key turns a null Json into an object.
    // The shared fields are written last, so an event's own parameter with one of their names
    // would be overwritten.
    Json all = params;
    all["stage"] = _gameData->getPuzzleIndex() + 1;
    all["pId"] = id;
    all["pVer"] = _gameData->puzzleData->puzzle->buildNumber;
    all["extra"] = _gameData->round;
    // Both counts name the game in play, not the finished ones: after two finishes, the third game
    // sends 3. The round within _gameData goes out separately, as "extra".
    all["round"] = UserData::shared().getPuzzleFinishCount(id) + 1;
    all["classic_round"] = UserData::shared().getPuzzleClassicFinishCount(id) + 1;
    all["hint"] = _gameData->hintsUsed;
    all["duration"] = _gameData->elapsed;
    Stats::onEvent(name, all);
}
