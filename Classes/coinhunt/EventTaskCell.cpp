/*
 * Draws one card of the coin-hunt list and switches it between open, closed and "coming soon".
 * bind() stores the task, builds the overlay on first use and hands over to updateStatus(), which
 * asks EventTaskManager whether the task is open. A closed card runs a countdown whose callback
 * leads back to updateStatus(), so the card opens by itself. Parts are built once and afterwards
 * only shown or hidden, so each state has to hide what the others may have left visible.
 */
#include "Classes/coinhunt/EventTaskCell.h"

#include "Classes/game/dialogs/GameGuideDialog.h"
#include "Classes/model/coinhunt/EventTaskManager.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/CommonButtons.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/widgets/CountDownController.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr int kOverZOrder = 2;
constexpr char kCover[] = "event_task/img_cover.png";
constexpr char kComingSoonCover[] = "list/img_coming_big.png";

constexpr float kTitleWidth = 260;
constexpr float kTitleHeight = 72;
constexpr float kTitlePadding = 60;
constexpr float kStatusWidth = 260;
constexpr Vec2 kStartInCenter{475, 160};
/// The clock's left bottom corner.
constexpr Vec2 kClockCorner{410, 120};
/// Low enough to stay under "Start in:", beside the time.
constexpr float kClockHeight = 25;
constexpr Vec2 kCountDownCenter{495, 115};
/// Between the clock and the time, whose outline reaches past its box.
constexpr float kClockGap = 3;

}  // namespace

// ---- Binding

void EventTaskCell::bind(EventTaskPuzzle* task) {
    // The early return also skips updateStatus(), so binding the task already shown does not
    // refresh its open or closed look; call updateStatus() for that.
    if (!task || task == _task) return;
    _task = task;
    _image->setUrl(kCover);

    // The overlay has to exist before showTitle() and updateStatus(), since the title and the Play
    // button are both placed in it.
    makeOverlay();
    _overlay->setVisible(true);
    showTitle();
    if (_comingSoonLabel) _comingSoonLabel->setVisible(false);
    updateStatus();
}

void EventTaskCell::makeOverlay() {
    if (_overlay) return;
    _overlay = makeAuto<Node>();
    _overlay->setContentSize(contentSize());
    addChild(_overlay, kOverZOrder);

    auto* info = make<FlatButton>(_overlay, "common/btn_info");
    info->setName("btn_info");
    // Over the end of a long title.
    info->setZOrder(1);
    Align(info).rightMargin(18).topMargin(12);
    info->setCallBack([this] {
        if (!_task) return;
        show<GameGuideDialog>(GameGuideDialog::CoinRush);
        Stats::onEvent("event_coinRush_info_click");
    });

    _titleBackground = makeScale9Sprite(_overlay, "event_task/img_title_bg.png", {27, 35, 2, 1});
    // Without its background picture the title hangs on the overlay itself, and showTitle() then
    // sets only its text and scale.
    _titleLabel = makeBoldLabel(_titleBackground ? _titleBackground : _overlay, "", 39, kWhite);
    _titleLabel->setOutline({202, 13, 80, 255}, 3);
}

void EventTaskCell::showTitle() {
    _titleLabel->setText(_task->getName());
    shrinkToWidth(_titleLabel, kTitleWidth);
    if (!_titleBackground) return;
    // The background follows the width as drawn, after shrinking: a title shrunk to 260 gets a
    // background of 260 + 60 = 320.
    _titleBackground->setContentSize(
        {_titleLabel->contentSize().width * _titleLabel->scale().x + kTitlePadding, kTitleHeight});
    const Size size = _overlay->contentSize();
    // Keeps the background's top 27 below the card's top if its anchor is central: on a card 298
    // high its centre is at 298 - 27 - 36 = 235.
    _titleBackground->setPosition({size.width - 215, size.height - 27 - kTitleHeight / 2});
    Align(_titleLabel).centerX().centerY(2);
}

// Runs from bind() and again when the countdown ends. If the manager still reports the task closed
// by then, the closed branch simply starts another countdown.
void EventTaskCell::updateStatus() {
    if (!_task) return;
    const bool open = EventTaskManager::shared().isOpened(_task);
    if (open) {
        onEventTaskOpened();
    } else {
        onEventTaskClosed();
    }
    // Only an open card takes touches itself.
    setTouchEnabled(open);
}

void EventTaskCell::bindComingSoon() {
    setTouchEnabled(false);
    // Forgetting the task lets a later bind() of the same one pass its early return and bring the
    // overlay back.
    _task = nullptr;
    _image->setUrl(kComingSoonCover);
    if (_overlay) _overlay->setVisible(false);
    // The closed group is a child of the cell, not of the overlay, so it needs hiding separately;
    // the Play button goes with the overlay.
    if (_closedGroup) _closedGroup->setVisible(false);
    // A countdown still running must not reach updateStatus() for a card that has no task.
    if (_countDown) _countDown->callback = nullptr;
    if (!_comingSoonLabel) {
        _comingSoonLabel = makeBoldLabel(this, "", 40, kWhite);
        _comingSoonLabel->setZOrder(kOverZOrder);
    }
    _comingSoonLabel->setText(L_STR("COMING SOON"));
    _comingSoonLabel->setVisible(true);
    Align(_comingSoonLabel).centerX().centerY(-32);
}

// ---- Open and closed

void EventTaskCell::onEventTaskOpened() {
    if (!_playButton) {
        _playButton = makeGreenButton({360, 120});
        _playButton->setText(L_STR("Play"));
        _playButton->setScale(0.75f);
        _playButton->setCallBack([this] {
            // Calls a copy, so that the running function stays alive even if the call assigns a
            // new callback to this cell.
            if (const auto action = callback) action();
        });
        _overlay->addChild(_playButton);
        Align(_playButton).rightMargin(80);
        // Puts the button's bottom 55 above the card's. If it is 120 high at scale 0.75 and
        // anchored at its centre, y is 55 + 90 * 0.5 = 100.
        _playButton->setY(55 + scaledSize(*_playButton).y * _playButton->anchor().y);
    }
    _playButton->setVisible(true);
    if (_closedGroup) _closedGroup->setVisible(false);
    if (_countDown) _countDown->callback = nullptr;
}

void EventTaskCell::onEventTaskClosed() {
    if (_playButton) _playButton->setVisible(false);
    // Also creates _countDown, which the lines below use without a check.
    makeClosedGroup();
    _closedGroup->setVisible(true);
    _countDown->setSecondsLeft(
        static_cast<float>(EventTaskManager::shared().getNextOpenTimeInSeconds(_task)));
    _countDown->callback = [this] { updateStatus(); };
}

void EventTaskCell::makeClosedGroup() {
    if (_closedGroup) return;
    _closedGroup = makeAuto<Node>();
    _closedGroup->setContentSize(contentSize());
    addChild(_closedGroup, kOverZOrder);

    auto* clock = make<SpineAnimation>(_closedGroup, "spine/challenge/clock.json");
    clock->setAnimation(1, "clock_loop", true);
    clock->setName("clock");
    const float clockRight = placeClock(clock);

    Label* startIn = makeBoldLabel(_closedGroup, L_STR("Start in:"), 26, kWhite);
    startIn->setOutline(kBlack, 2);
    shrinkToWidth(startIn, kStatusWidth);
    startIn->setPosition(kStartInCenter);

    Label* time = makeBoldLabel(_closedGroup, "", 26, kWhite);
    time->setName("count_down");
    time->setOutline(kBlack, 2);
    time->setPosition(kCountDownCenter);
    _countDown = CountDownController::create(time);
    // A time spelt out at length shrinks about its centre rather than run into the clock.
    _countDown->setMaxWidth(2 * (kCountDownCenter.x - clockRight - kClockGap));
}

float EventTaskCell::placeClock(SpineAnimation* clock) {
    // The skeleton is drawn about its origin, within the size that it declares.
    const SkeletonData* data = clock->skeleton()->data();
    const Size drawn = data ? data->size() : Size();
    // Without a usable height there is nothing to scale by; the clock stays where it is and the
    // corner itself counts as its right edge.
    if (drawn.height <= 0) return kClockCorner.x;
    // A skeleton declared as 40 by 50 gets scale 0.5, its centre at (420, 132.5) and its right
    // edge at 430. The time centred at 495 may then be 2 * (495 - 430 - 3) = 124 wide.
    const float scale = kClockHeight / drawn.height;
    clock->setScale(scale);
    clock->setPosition(kClockCorner + Vec2(drawn.width, drawn.height) * (scale / 2));
    return kClockCorner.x + drawn.width * scale;
}
