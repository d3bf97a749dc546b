/*
 * Counts seconds down on a repeating timer and writes the rest into the parent label. Setting a
 * time or an interval, like entering the scene, goes through refreshTimer, which shows the text at
 * once and schedules the ticks. Each tick lowers the count; the one that reaches zero stops the
 * timer and runs the callback.
 */
#include "framework/widgets/CountDownController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Labels.h"
#include "framework/util/Dates.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr char kTimerKey[] = "refresh";

}  // namespace

CountDownController* CountDownController::create(Node* label) {
    return make<CountDownController>(label);
}

void CountDownController::onEnter() {
    Node::onEnter();
    // Null when the parent is not a label; the count then runs without a display.
    _label = dynamic_cast<Label*>(parent());
    refreshTimer();
}

void CountDownController::setSecondsLeft(float seconds) {
    _secondsLeft = static_cast<int64_t>(seconds);
    refreshTimer();
}

void CountDownController::setEndTime(std::time_t endTime) {
    _secondsLeft = endTime - Clock::shared().now();
    refreshTimer();
}

void CountDownController::setRefreshInterval(int seconds) {
    if (seconds < 0) return;
    _refreshInterval = seconds;
    refreshTimer();
}

void CountDownController::setMaxWidth(float width) {
    _maxWidth = width;
    updateCountDownLabel();
}

void CountDownController::refreshTimer() {
    updateCountDownLabel();
    schedule(kTimerKey, static_cast<float>(_refreshInterval), [this](float) { tick(); });
}

void CountDownController::updateCountDownLabel() {
    // An end time in the past leaves a negative count, shown as zero. The upper bound keeps the
    // cast to int from overflowing.
    const int64_t shown = std::clamp<int64_t>(_secondsLeft, 0, std::numeric_limits<int>::max());
    Label* label = _label.get();
    if (!label) return;
    label->setText(formatDuration(static_cast<int>(shown)));
    if (_maxWidth > 0) shrinkToWidth(label, _maxWidth);
}

void CountDownController::tick() {
    // From 5 seconds with an interval of 2 the count goes 3, 1, 0, so the end comes after 6
    // seconds.
    _secondsLeft = std::max<int64_t>(_secondsLeft - _refreshInterval, 0);
    updateCountDownLabel();
    if (_secondsLeft > 0) return;
    // Comes before the callback, which may set a new time; afterwards it would cancel the timer
    // just started.
    unschedule(kTimerKey);
    // A copy, because the callback may assign another.
    if (const auto finished = callback) finished();
}

}  // namespace qelvar
