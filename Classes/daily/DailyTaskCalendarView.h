#pragma once

#include <ctime>
#include <vector>

#include "Classes/game/RewardAnimation.h"
#include "Classes/ui/TabContent.h"
#include "framework/ads/AdListener.h"
#include "framework/calendar/CalendarViewDelegate.h"

struct DailyTaskGift;

namespace engine {
class Label;
class NineSlice;
class Sprite;
}  // namespace engine

namespace qelvar {
class CalendarView;
class FlatButton;
class QelvarProgressTimer;
class SpineAnimation;
}  // namespace qelvar

/// The daily tab of the home screen: a calendar of the months since the daily task began, the bar of days won
/// towards the next gift, and a button that plays the selected day. A day gone by that was never opened
/// costs an advertisement the first time. Back from a finished day, it celebrates it, and pays the gift that
/// the day has reached.
class DailyTaskCalendarView : public TabContent,
                              public qelvar::CalendarViewDelegate,
                              public qelvar::exp::AdListener {
public:
    /// The share of the bar, in percent, that `reached` days fill: each gift has an equal stretch, which
    /// fills from the days of the gift before to its own.
    static float getProgressPercent(int reached, const std::vector<DailyTaskGift>& gifts);

    bool init(engine::Size size);

    void onEnter() override;
    void onExit() override;

    void saveState(qelvar::SceneState* state) override;
    void restoreState(qelvar::SceneState* state) override;
    void resize(engine::Size size) override;

    std::time_t getFirstDay() override;
    qelvar::DayView* makeDayView(int year, int month, int day) override;
    /// The latest day up to today, or up to the month's end in a month gone by, that is not finished; the
    /// first of those when all are.
    int getDefaultDay(int year, int month) override;
    void onMonthChanged() override;
    void onDateChanged() override;

    void onRewardReceived(int unit) override;

    qelvar::CalendarView* getCalendar() const { return _calendar; }
    qelvar::FlatButton* getPlayButton() const { return _playButton; }
    /// Under the bar, each gift's number of days won, in the order of the track.
    const std::vector<engine::Label*>& getGiftDayLabels() const { return _giftDayLabels; }

private:
    // ---- DailyTaskCalendarView.cpp

    void initCalendar();
    void initFlatButton();
    void redoLayout();
    void updateCalendar();
    void updatePlayButton();
    void makePlayTick();
    void onPlayButtonClick();
    /// Nothing when the day's pictures or theme cannot be had.
    void loadAndStartGame(std::time_t date, bool adUnlocked);

    // ---- DailyTaskCalendarProgress.cpp

    void initProgress();
    void makeDailyGift(const DailyTaskGift& gift);
    engine::Sprite* makeGiftItem(RewardType type);
    engine::Label* makeGiftLabel(int amount);
    void updateDailyGift(size_t index, float duration, bool done);
    void layoutProgress();
    void setupWinProgress();
    void showRewardAnimation();
    void payGift(size_t index, float percent);
    void finishRewardAnimation();
    void showDoneStar(float delay);
    void showPlayTick(float delay);
    void showWinProgress(float percent, float delay);
    /// Where the filled part of the bar ends, in this view.
    engine::Vec2 barEnd(float percent) const;

    engine::Sprite* _background = nullptr;
    engine::NineSlice* _calendarBackground = nullptr;
    qelvar::CalendarView* _calendar = nullptr;
    qelvar::FlatButton* _prevButton = nullptr;
    qelvar::FlatButton* _nextButton = nullptr;
    engine::Label* _titleLabel = nullptr;
    qelvar::FlatButton* _infoButton = nullptr;
    qelvar::FlatButton* _playButton = nullptr;
    /// Null until the selected day is a finished one.
    qelvar::SpineAnimation* _playTick = nullptr;
    /// The selected day was finished while the player was in its game.
    bool _rewardPending = false;
    /// No state chose the day to show.
    bool _selectDefault = true;

    qelvar::QelvarProgressTimer* _progressBar = nullptr;
    engine::Label* _winsLabel = nullptr;
    /// By gift: the arrows under the bubbles, and the days that each needs.
    std::vector<engine::Node*> _giftBubbles;
    std::vector<engine::Label*> _giftDayLabels;
};
