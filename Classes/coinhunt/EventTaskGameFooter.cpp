/*
 * Shows the remaining time and the worth of the coins found. The scene's tick drives the timer
 * through update(). A found coin passes through onTreasureFound(), which starts its flight, and
 * onTreasureReachDest(), which refreshes the count and squashes the box. The timer, box and label
 * may each be null, so the methods check before using them.
 */
#include "Classes/coinhunt/EventTaskGameFooter.h"

#include <algorithm>

#include "Classes/game/footer/FooterTimer.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/ui/NumberFont.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/util/Dates.h"
#include "framework/widgets/QelvarProgressTimer.h"

using namespace engine;

namespace {

constexpr Color kDarkText{51, 51, 51, 255};
constexpr float kCoinLabelLeft = 60;
/// A coin lies above everything in the picture; in flight it stays below the dialogs and the sparks.
constexpr int kFlightZOrder = 100;

}  // namespace

bool EventTaskGameFooter::init(GameData* gameData) {
    // The base takes the game data first, because the timer and the count below read it from
    // _gameData.
    if (!GameFooter::init(gameData)) return false;
    makeTimer();
    makeCoinBox();
    return true;
}

void EventTaskGameFooter::makeTimer() {
    _timer = qelvar::make<FooterTimer>(this, _gameData);
}

void EventTaskGameFooter::makeCoinBox() {
    const float width = qelvar::visibleSize().width;
    _coinBox = qelvar::makeSprite(this, "event_task/img_game_box.png");
    if (_coinBox) _coinBox->setPosition({width - 124, 140});

    Sprite* icon = qelvar::makeSprite(this, "coin/ic_hud_nor.png");
    if (!icon) return;
    icon->setScale(0.7f);
    icon->setPosition({width - 152, 42});
    // As a child of the icon the label shares its scale of 0.7: an offset of 60 appears as 42, and
    // size 36 as about 25.
    _coinLabel = qelvar::makeTTF(icon, "", kNumberFont, 36, kDarkText);
    _coinLabel->setAnchor({0, 0.5f});
    _coinLabel->setPosition({kCoinLabelLeft, icon->contentSize().height / 2});
    showCoinCount();
}

void EventTaskGameFooter::showCoinCount() {
    if (_coinLabel) _coinLabel->setText(qelvar::formatText("x%d", _gameData->getTotalFoundValue()));
}

// ---- Finds

Vec2 EventTaskGameFooter::getDestPosition(TreasureWidget* /*item*/) {
    // Without the box's picture, coins still fly to the spot where it would have been placed.
    if (!_coinBox) return toWorld({qelvar::visibleSize().width - 124, 140});
    return _coinBox->toWorld(_coinBox->contentSize().center());
}

void EventTaskGameFooter::onTreasureFound(TreasureWidget* item) {
    // The target is passed as a function that works it out from the box when called, not as a
    // fixed point.
    flyTreasure(item, [this] { return getDestPosition(nullptr); });
    item->setZOrder(kFlightZOrder);
    Sounds::playEffect(Sounds::EffectType::EVENT_DEFAULT_TAP);
}

void EventTaskGameFooter::onTreasureReachDest(TreasureWidget* item) {
    // The total is read afresh from the game data rather than added up here, so the label cannot
    // drift from it.
    showCoinCount();
    item->setVisible(false);
    if (!_coinBox) return;
    // Coins may land in quick succession. The old squash is stopped so that two do not fight over
    // the scale, and the last step brings it back to 1 wherever the old one broke off.
    _coinBox->stopAllActions();
    _coinBox->runAction(act::sequence(act::scaleTo(0.07f, {1.2f, 0.8f}), act::scaleTo(0.1f, {0.8f, 1.2f}),
                                      act::scaleTo(0.07f, 1)));
}

// ---- Time

void EventTaskGameFooter::update(float seconds) {
    if (_timer) _timer->tick(seconds);
}

void EventTaskGameFooter::onGameRevive() {
    if (_timer) _timer->revive();
}
