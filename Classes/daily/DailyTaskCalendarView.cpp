/*
 * Builds and lays out the daily page, keeps its button in step with the selected day, and starts
 * that day's game, at once or after an advertisement. The calendar calls back into the view for
 * its cells and default day, and its changes of month or day end in updatePlayButton. Across a
 * game, saveState notes whether the day was done and restoreState compares; the result waits in
 * _rewardPending until onEnter plays the celebration. So restoreState has to come before onEnter
 * for a win to be shown.
 */
#include "Classes/daily/DailyTaskCalendarView.h"

#include <nlohmann/json.hpp>

#include <array>

#include "Classes/daily/DailyTaskDayView.h"
#include "Classes/game/GameLoader.h"
#include "Classes/game/dialogs/GameGuideDialog.h"
#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/model/daily/DailyTaskPuzzleData.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/AdUnit.h"
#include "Classes/ui/CommonButtons.h"
#include "Classes/ui/NumberFont.h"
#include "framework/calendar/CalendarView.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/scenes/SceneState.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/util/Dates.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kDateKey[] = "daily_date";
constexpr char kDateDoneKey[] = "daily_date_done";
constexpr LocalDate kFirstDay{2023, 9, 1};

constexpr int kColumns = 7;
constexpr int kRows = 6;
constexpr Size kCalendarSize{kColumns * DailyTaskDayView::kSize, kRows* DailyTaskDayView::kSize};
/// Around the grid: the title and the week days take the most of it.
constexpr Size kCalendarPadding{100, 150};
constexpr float kCalendarBelowCenter = 30;
constexpr float kGridBottom = 20;
constexpr float kTitleTop = 25;
constexpr float kWeekDayTop = 100;
constexpr float kWeekDayLeft = 88;
constexpr Color kTitleColor{51, 51, 51};
constexpr Color kWeekDayColor{164, 164, 164};
// The columns start on Sunday; the array's length is tied to kColumns, so the two change together.
constexpr std::array<const char*, kColumns> kWeekDays{"S", "M", "T", "W", "T", "F", "S"};
constexpr float kArrowTop = 21;
constexpr float kArrowSpread = 150;
constexpr Size kArrowSize{50, 50};

/// The home screen's tab bar, under the page.
constexpr float kTabBarHeight = 114;
constexpr float kInfoRight = 30;
constexpr float kInfoBelowSafeTop = 57;
constexpr Size kPlaySize{696, 128};
constexpr char kPlayTick[] = "spine/daily_task/daily_tick.json";
constexpr float kPlayTickRise = 10;

/// Where the page starts, up from the bottom of the screen.
float pageTop() {
    // Subtracting this turns a height on the screen into one on the page. With an inset of 34 it
    // is 34 + 114 = 148.
    return getBottomInset() + kTabBarHeight;
}

}  // namespace

// redoLayout uses the buttons without checking them, so it runs after all the parts are built. The
// background and the panel may be missing, and the layout allows for that.
bool DailyTaskCalendarView::init(Size size) {
    setContentSize(size);
    _background = makeSprite(this, "daily_task/img_bg.png");
    if (_background) _background->setScale(size.width / _background->contentSize().width);
    initCalendar();
    initProgress();
    initFlatButton();
    redoLayout();
    return true;
}

// ---- Building

void DailyTaskCalendarView::initCalendar() {
    _calendarBackground = makeScale9Sprite(this, "daily_task/img_calendar_bg.png", {32, 32, 2, 2});
    if (!_calendarBackground) return;
    _calendarBackground->setContentSize(
        {kCalendarSize.width + kCalendarPadding.width, kCalendarSize.height + kCalendarPadding.height});
    const Size panel = _calendarBackground->contentSize();

    // A blank holds the title's place until updateCalendar writes the month.
    _titleLabel = makeTTF(_calendarBackground, " ", kNumberFont, 32, kTitleColor);
    _titleLabel->setAlignment(TextAlign::Center);
    Align(_titleLabel).centerX().topMargin(kTitleTop);

    for (int i = 0; i < kColumns; ++i) {
        Label* letter = makeBoldLabel(_calendarBackground, kWeekDays[i], 20, kWeekDayColor);
        letter->setAnchor({0, 1});
        // The grid is centred in a panel 100 wider than itself and so starts at 50; the letters,
        // anchored at their left, begin 88 - 50 = 38 into each column.
        letter->setPosition({kWeekDayLeft + DailyTaskDayView::kSize * i, panel.height - kWeekDayTop});
    }

    _calendar = make<CalendarView>(_calendarBackground);
    _calendar->setContentSize(kCalendarSize);
    _calendar->setAnchor({0.5f, 0.5f});
    _calendar->setPosition({panel.width / 2, kGridBottom + kCalendarSize.height / 2});
    _calendar->setDelegate(this);

    _prevButton = make<FlatButton>(_calendarBackground, "daily_task/btn_arrow");
    _nextButton = make<FlatButton>(_calendarBackground, "daily_task/btn_arrow");
    for (auto [button, side] : {std::pair{_prevButton, -1}, std::pair{_nextButton, 1}}) {
        button->setContentSize(kArrowSize);
        Align(button).centerX(side * kArrowSpread).topMargin(kArrowTop);
        button->setCallBack([this, side = side] {
            // From the first page the left arrow would give -1, and from the last the right one
            // would give itemCount(); both are ignored.
            const int page = _calendar->currentPageIndex() + side;
            if (page >= 0 && page < _calendar->itemCount()) _calendar->scrollToPage(page);
        });
    }
    // Both buttons use the same picture, so the right one is mirrored.
    _nextButton->setScale(Vec2(-1, 1));
}

void DailyTaskCalendarView::initFlatButton() {
    _infoButton = make<FlatButton>(this, "common/btn_info");
    _infoButton->setCallBack([] { show<GameGuideDialog>(GameGuideDialog::Daily); });

    _playButton = makeGreenButton(kPlaySize);
    addChild(_playButton);
    // The sign of an advertisement; updatePlayButton shows it just for days that cost one.
    _playButton->setIcon("dialog/ic_ad_2");
    _playButton->setIconOffset({320, 22});
    _playButton->setText(L_STR("Play"));
    _playButton->setLabelOffset({0, 42});
    _playButton->setCallBack([this] { onPlayButtonClick(); });
}

void DailyTaskCalendarView::redoLayout() {
    const Size view = contentSize();
    const float top = pageTop();
    if (_background) {
        const float height = scaledSize(*_background).y;
        // Puts the background's upper edge at the top of the screen. With a screen of 1600, a page
        // starting at 148 and a picture 1000 high, the middle goes to 1600 - 500 - 148 = 952.
        _background->setPosition({view.width / 2, visibleSize().height - height / 2 - top});
    }
    if (_calendarBackground) Align(_calendarBackground).centerX().centerY(-kCalendarBelowCenter);
    layoutProgress();

    Align(_infoButton).rightMargin(kInfoRight);
    // Align has set the x, which is kept; the height follows the safe area instead, brought into
    // page coordinates.
    _infoButton->setPosition({_infoButton->position().x, getSafeAreaRect().maxY() - kInfoBelowSafeTop - top});

    const float panel = _calendarBackground ? _calendarBackground->contentSize().height : 0;
    const float height = scaledSize(*_playButton).y;
    // Centres the button in the gap below the panel, less 10. For a view of 1300, a panel of 700
    // and a button of 128, that is (300 - 128) / 2 - 10 = 76 under its lower edge.
    const float bottom = ((view.height - panel) / 2 - height) / 2 - 10;
    Align(_playButton).centerX().centerBottom(bottom + placingAnchor(*_playButton).y * height);
}

void DailyTaskCalendarView::resize(Size size) {
    setContentSize(size);
    redoLayout();
}

// ---- The calendar

std::time_t DailyTaskCalendarView::getFirstDay() {
    return localMidnight(kFirstDay);
}

DayView* DailyTaskCalendarView::makeDayView(int year, int month, int day) {
    return create<DailyTaskDayView>(year, month, day);
}

int DailyTaskCalendarView::getDefaultDay(int year, int month) {
    const LocalDate now = today();
    const int start = now.year == year && now.month == month ? now.day : daysInMonth(year, month);
    const DailyTaskManager& manager = DailyTaskManager::shared();
    // On the 14th, with the 14th and 13th done, this gives 12. When every day down to the 1st is
    // done, it falls back to the day it started from.
    for (int day = start; day >= 1; --day) {
        if (!manager.isDone(year, month, day)) return day;
    }
    return start;
}

void DailyTaskCalendarView::onMonthChanged() {
    updateCalendar();
    updatePlayButton();
}

void DailyTaskCalendarView::onDateChanged() {
    updatePlayButton();
}

void DailyTaskCalendarView::updateCalendar() {
    // Without a selected day the title keeps its text, while the arrows are still brought up to
    // date.
    if (const std::time_t date = _calendar->getSelectedDate()) {
        const LocalDate day = localDate(date);
        _titleLabel->setText(formatText("%1$s %2$d", getAbbrMonthName(day.month), day.year));
    }
    const int page = _calendar->currentPageIndex();
    _prevButton->setVisible(page > 0);
    _nextButton->setVisible(page < _calendar->itemCount() - 1);
}

void DailyTaskCalendarView::makePlayTick() {
    // Built on first need and then kept: updatePlayButton and showPlayTick both call this and
    // afterwards just show or hide it.
    if (_playTick) return;
    _playTick = make<SpineAnimation>(_playButton, kPlayTick);
    _playTick->setPosition(getCenter(_playButton) + Vec2(0, kPlayTickRise));
}

// Sets every part of the button from the selected day alone, so it can be called after any change
// and also undoes what showPlayTick did.
void DailyTaskCalendarView::updatePlayButton() {
    const std::time_t date = _calendar->getSelectedDate();
    const DailyTaskManager& manager = DailyTaskManager::shared();
    const bool done = manager.isDone(date);
    if (done) makePlayTick();
    if (Sprite* icon = _playButton->icon()) icon->setVisible(date != 0 && manager.shouldShowCheckInAd(date));
    if (Label* label = _playButton->label()) label->setVisible(!done);
    if (_playTick) _playTick->setVisible(done);
    _playButton->setEnabled(!done);
}

// ---- Playing

void DailyTaskCalendarView::onPlayButtonClick() {
    const std::time_t date = _calendar->getSelectedDate();
    DailyTaskManager& manager = DailyTaskManager::shared();
    if (date == 0 || manager.isDone(date)) return;
    if (manager.shouldShowCheckInAd(date)) {
        // Nothing starts here: the game follows from onRewardReceived, which reads the selected
        // day again.
        AdManager::shared().show(AdUnit::kDailyPlay);
    } else {
        loadAndStartGame(date, false);
    }
}

void DailyTaskCalendarView::onRewardReceived(int unit) {
    // It goes on listening: should this start fail, the next advertisement must still lead somewhere.
    if (unit != AdUnit::kDailyPlay) return;
    if (const std::time_t date = _calendar->getSelectedDate()) loadAndStartGame(date, true);
    // A start that failed may still have opened the day, which then plays for free.
    updatePlayButton();
}

// Each thing that can be lacking is checked before the loader is shown, so a failed start leaves
// the player on this page.
void DailyTaskCalendarView::loadAndStartGame(std::time_t date, bool adUnlocked) {
    DailyTaskManager& manager = DailyTaskManager::shared();
    const std::vector<int> ids = manager.getPuzzleIds(date);
    if (ids.empty()) return;
    // The first picture stands for the day in the loader, while the data carries all the ids.
    Puzzle* puzzle = PuzzleStore::shared().findPuzzleById(ids.front());
    if (!puzzle) return;

    auto data = makeRef<DailyTaskPuzzleData>();
    data->date = date;
    data->adUnlocked = adUnlocked;
    data->setPuzzleIds(ids);
    if (!data->load(manager.getTheme(date))) return;
    data->loadTextures();
    show<GameLoader>(puzzle, data.get());
}

// ---- The tab

void DailyTaskCalendarView::saveState(SceneState* state) {
    const std::time_t date = _calendar->getSelectedDate();
    state->values()[kDateKey] = static_cast<int64_t>(date);
    // The state at leaving, which restoreState needs to tell a fresh win from a day that was
    // already done.
    state->values()[kDateDoneKey] = DailyTaskManager::shared().isDone(date);
}

void DailyTaskCalendarView::restoreState(SceneState* state) {
    const Json& values = state->values();
    if (!hasMember(values, kDateKey)) return;
    const auto date = static_cast<std::time_t>(opt(values, kDateKey, int64_t{0}));
    _calendar->setSelectedDate(date);
    _selectDefault = false;
    // Saved as not done and done now means a win in between. A day already done when saved gives
    // false, and an unreadable value counts as done, so neither is celebrated.
    if (hasMember(values, kDateDoneKey))
        _rewardPending = !opt(values, kDateDoneKey, true) && DailyTaskManager::shared().isDone(date);
}

void DailyTaskCalendarView::onEnter() {
    TabContent::onEnter();
    AdManager::shared().addAdListener(this);
    // Has to come before _rewardPending is cleared below, because it leaves the new day out of the
    // bar while the flag is set.
    setupWinProgress();
    if (_selectDefault) {
        _calendar->jumpToLastPage();
        _calendar->selectDefaultDay();
        updatePlayButton();
    }
    // Cleared as it is read, so that entering again does not repeat the celebration.
    if (std::exchange(_rewardPending, false)) showRewardAnimation();
}

void DailyTaskCalendarView::onExit() {
    AdManager::shared().removeAdListener(this);
    TabContent::onExit();
}
