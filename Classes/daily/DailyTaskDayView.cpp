/*
 * Draws one day of the calendar as a picture, for a finished day or a festival, or else as a plain
 * number that gets a ring when selected. makeContent sets the first look, setSelected changes it,
 * and onDailyTaskDone plays the change from undone to done. They share _selector, the picture, and
 * _label, the number, either of which may be null until needed. Whether the day is done is asked
 * of the manager each time and not stored.
 */
#include "Classes/daily/DailyTaskDayView.h"

#include <array>

#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/ui/NumberFont.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kDonePicture[] = "daily_task/img_calendar_done.png";
/// By festival code.
constexpr std::array<const char*, 4> kUndonePictures{
    "daily_task/img_calendar_select.png",
    "daily_task/img_calendar_halloween.png",
    "daily_task/img_calendar_thanksgiving.png",
    "daily_task/img_calendar_christmas.png",
};

constexpr float kFontSize = 34;
constexpr Color kNumberColor{102, 102, 102};
constexpr Color kFutureColor{209, 209, 209};
constexpr Color kRingColor{149, 36, 182};
constexpr float kRingOutline = 2;
constexpr uint8_t kFutureFestivalOpacity = 76;
constexpr int kLabelZOrder = 5;
constexpr float kShrinkSeconds = 0.1f;

}  // namespace

bool DailyTaskDayView::isDone() const {
    return DailyTaskManager::shared().isDone(_year, _month, _day);
}

bool DailyTaskDayView::isFestival() const {
    return DailyTaskManager::getFestivalCode(_year, _month, _day) != 0;
}

std::string DailyTaskDayView::undonePicture() const {
    const int festival = DailyTaskManager::getFestivalCode(_year, _month, _day);
    // Code 2 gives the third picture. Zero, and codes outside the table such as 4, fall back to
    // the first, the ring of a plain day.
    return kUndonePictures[festival > 0 && festival < std::ssize(kUndonePictures) ? festival : 0];
}

std::string DailyTaskDayView::picture() const {
    return isDone() ? kDonePicture : undonePicture();
}

void DailyTaskDayView::makeContent(int /*year*/, int /*month*/, int day) {
    setContentSize({kSize, kSize});
    // Such a day carries no number. A plain one gets no picture until setSelected asks for it.
    if (isDone() || isFestival()) {
        showPicture(picture());
        if (_selector && !isDone() && !isSelectable()) _selector->setOpacity(kFutureFestivalOpacity);
        return;
    }
    _label = makeTTF(nullptr, std::to_string(day), kNumberFont, kFontSize,
                     isSelectable() ? kNumberColor : kFutureColor);
    addChild(_label, kLabelZOrder);
    _label->setPosition(getCenter(this));
}

void DailyTaskDayView::showPicture(const std::string& name) {
    // The old picture goes first, so a cell never holds two. The new one starts visible and at
    // full opacity.
    if (_selector) _selector->removeFromParent();
    _selector = makeSprite(this, name);
    if (_selector) _selector->setPosition(getCenter(this));
}

Label* DailyTaskDayView::ensureLabel() {
    if (!_label) {
        _label = makeTTF(nullptr, std::to_string(_day), kNumberFont, kFontSize, kWhite);
        addChild(_label, kLabelZOrder);
        _label->setPosition(getCenter(this));
    }
    return _label;
}

void DailyTaskDayView::setSelected(bool selected) {
    const bool done = isDone();
    const bool festival = isFestival();
    // A plain day gets its ring here on the first call, and the next line hides it again unless
    // the day is selected.
    if (!_selector) showPicture(picture());
    if (_selector) _selector->setVisible(done || festival || selected);

    if (done || festival) {
        // A bounce still running would fight the shrinking for the scale, so it is stopped first;
        // the same holds in the branches below.
        stopAllActions();
        if (!selected) runAction(act::scaleTo(kShrinkSeconds, 1));
    } else if (!selected) {
        ensureLabel()->setTextColor(kNumberColor);
        _label->setOutline(kWhite.withAlpha(0), 0);
        stopAllActions();
        runAction(act::scaleTo(kShrinkSeconds, 1));
    } else {
        ensureLabel()->setTextColor(kWhite);
        _label->setOutline(kRingColor, kRingOutline);
        stopAllActions();
    }
    if (selected) bounce();
}

// Stretches wide, then tall, and settles at 1.3, the size a selected day keeps until
// setSelected(false) shrinks it.
void DailyTaskDayView::bounce() {
    runAction(act::sequence(act::scaleTo(0.07f, Vec2(1.5f, 1.1f)), act::scaleTo(0.1f, Vec2(1.1f, 1.5f)),
                            act::scaleTo(0.07f, 1.3f)));
}

// The manager already counts the day as done, so picture() would give the tick at once. The undone
// picture is put back first and replaced after the delay, when the star pops.
void DailyTaskDayView::onDailyTaskDone(float delay) {
    const bool plain = !isFestival();
    showPicture(undonePicture());
    if (plain) ensureLabel()->setOutline(kRingColor, kRingOutline);
    runAction(act::sequence(act::delay(delay), act::call([this, plain] {
                                showPicture(picture());
                                if (plain && _label) {
                                    _label->removeFromParent();
                                    // Cleared because ensureLabel takes a non-null pointer for a
                                    // live label.
                                    _label = nullptr;
                                }
                            })));
}
