#include "Classes/coinhunt/EventTaskGameFooter.h"

#include <algorithm>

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

constexpr char kClockName[] = "clock";
constexpr Color kLateBar{255, 144, 25};
constexpr Color kLastBar{255, 25, 74};
// The bar changes at these seconds left, and the alarm sounds at the last.
constexpr float kLateSeconds = 30;
constexpr float kLastSeconds = 10;
constexpr float kAlarmSeconds = 3;

constexpr Color kDarkText{51, 51, 51, 255};
constexpr float kCoinLabelLeft = 60;
/// A coin lies above everything in the picture; in flight it stays below the dialogs and the sparks.
constexpr int kFlightZOrder = 100;

/// Whether the time left went from above to at most `mark`.
bool crosses(float before, float after, float mark) {
    return before > mark && after <= mark;
}

std::string formatSeconds(float seconds) {
    return qelvar::formatDuration(static_cast<int>(seconds));
}

}  // namespace

bool EventTaskGameFooter::init(GameData* gameData) {
    if (!GameFooter::init(gameData)) return false;
    _timeLeft = timeLeftInGame();
    makeTimer();
    makeCoinBox();
    return true;
}

float EventTaskGameFooter::timeLeftInGame() const {
    return std::max(_gameData->countDown - _gameData->elapsed, 0.0f);
}

void EventTaskGameFooter::makeTimer() {
    constexpr Rect kBackground{40, 45, 485, 32};
    NineSlice* background = qelvar::makeScale9Sprite(this, "challenge/time_progress_bg.png", {25, 15, 2, 2});
    if (background) {
        background->setContentSize(kBackground.size());
        background->setPosition(kBackground.center());
    }

    _timeBar = qelvar::create<qelvar::QelvarProgressTimer>(
        qelvar::makeSprite(nullptr, "challenge/time_progress_bar.png"));
    if (_timeBar) {
        _timeBar->setType(ProgressTimer::Type::Bar);
        _timeBar->setMidpoint({0, 0.5f});
        _timeBar->setBarChangeRate({1, 0});
        _timeBar->setPercentage(100);
        _timeBar->setColor({22, 219, 55});
        _timeBar->setPosition(kBackground.center());
        addChild(_timeBar);
    }

    _clock = qelvar::make<qelvar::SpineAnimation>(this, "spine/challenge/clock.json");
    _clock->setName(kClockName);
    _clock->setAnimation(1, "clock_loop", true);

    _timeLabel = qelvar::makeBoldLabel(this, formatSeconds(_gameData->countDown), 40, kDarkText);
    _timeLabel->setAnchor({0, 0.5f});
    // The clock and the time stand together over the middle of the bar.
    const float width = _timeLabel->contentSize().width * _timeLabel->scale().x;
    const float left = kBackground.center().x - (width + 48) / 2;
    _clock->setPosition({left + 20, 114});
    _timeLabel->setPosition({left + 48, 110});
}

void EventTaskGameFooter::makeCoinBox() {
    const float width = qelvar::visibleSize().width;
    _coinBox = qelvar::makeSprite(this, "event_task/img_game_box.png");
    if (_coinBox) _coinBox->setPosition({width - 124, 140});

    Sprite* icon = qelvar::makeSprite(this, "coin/ic_hud_nor.png");
    if (!icon) return;
    icon->setScale(0.7f);
    icon->setPosition({width - 152, 42});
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
    if (!_coinBox) return toWorld({qelvar::visibleSize().width - 124, 140});
    return _coinBox->toWorld(_coinBox->contentSize().center());
}

void EventTaskGameFooter::onTreasureFound(TreasureWidget* item) {
    flyTreasure(item, [this] { return getDestPosition(nullptr); });
    item->setZOrder(kFlightZOrder);
    Sounds::playEffect(Sounds::EffectType::EVENT_DEFAULT_TAP);
}

void EventTaskGameFooter::onTreasureReachDest(TreasureWidget* item) {
    showCoinCount();
    item->setVisible(false);
    if (!_coinBox) return;
    _coinBox->stopAllActions();
    _coinBox->runAction(act::sequence(act::scaleTo(0.07f, {1.2f, 0.8f}), act::scaleTo(0.1f, {0.8f, 1.2f}),
                                      act::scaleTo(0.07f, 1)));
}

// ---- Time

void EventTaskGameFooter::update(float seconds) {
    const float before = _timeLeft;
    const float after = before - seconds;
    if (crosses(before, after, kLateSeconds)) {
        if (_timeBar) _timeBar->setColor(kLateBar);
    } else if (crosses(before, after, kLastSeconds)) {
        if (_timeBar) _timeBar->setColor(kLastBar);
        _clock->setAnimation(1, "clock_jump", true);
    } else if (crosses(before, after, kAlarmSeconds)) {
        Sounds::playEffect(Sounds::EffectType::EVENT_ALARM_OVER);
    }
    _timeLeft = std::max(after, 0.0f);
    if (_timeBar && _gameData->countDown > 0) _timeBar->setPercentage(_timeLeft * 100 / _gameData->countDown);
    _timeLabel->setText(formatSeconds(_timeLeft));
}

void EventTaskGameFooter::onGameRevive() {
    _timeLeft = timeLeftInGame();
    if (_timeBar) _timeBar->setColor(kLateBar);
    _clock->setAnimation(1, "clock_loop", true);
}
