#include "Classes/model/coinhunt/EventTaskManager.h"

#include <algorithm>
#include <limits>

#include "Classes/model/player/DbHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"
#include "framework/util/Dates.h"

namespace {

constexpr int kCoinRushOpenHour = 0;
constexpr int kCoinRushIntervalDays = 1;

}  // namespace

EventTaskManager& EventTaskManager::shared() {
    return engine::singleton<EventTaskManager>();
}

EventTaskManager::EventTaskManager() {
    tasks.push_back(engine::makeRef<EventTaskPuzzle>(kCoinRushId, kCoinRushOpenHour, kCoinRushIntervalDays));
}

std::time_t EventTaskManager::getOpenTime(const EventTaskPuzzle& task, std::time_t finish) {
    std::tm date = qelvar::localFields(finish);
    // A day beyond the month's end is carried into the next month, and summer time is decided for the new
    // date, so that the task opens at its hour of local time all year.
    date.tm_mday += task.interval;
    date.tm_hour = task.openHour;
    date.tm_min = 0;
    date.tm_sec = 0;
    return qelvar::localTimeOf(date);
}

int EventTaskManager::getNextOpenTimeInSeconds(const EventTaskPuzzle* task) {
    if (!task) return 0;
    const std::time_t left = getOpenTime(*task, getFinishTime(task->id)) - engine::Clock::shared().now();
    // Far more than a day only when the clock went back.
    return static_cast<int>(std::clamp<std::time_t>(left, 0, std::numeric_limits<int>::max()));
}

EventTaskPuzzle* EventTaskManager::getOpenedEventTask() {
    for (const auto& task : tasks)
        if (isOpened(task)) return task.get();
    return nullptr;
}

void EventTaskManager::setFinished(const EventTaskPuzzle* task) {
    if (task) _finishTimes[task->id] = DbHelper::shared().setEventTaskFinished(task->id);
}

std::time_t EventTaskManager::getFinishTime(int taskId) {
    const auto cached = _finishTimes.find(taskId);
    if (cached != _finishTimes.end()) return cached->second;
    return _finishTimes[taskId] = DbHelper::shared().queryEventTaskFinished(taskId);
}
