#include "Classes/model/coinhunt/EventTaskManager.h"

#include <algorithm>

#include "Classes/model/player/DbHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Singleton.h"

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
    std::tm date{};
    localtime_r(&finish, &date);
    // mktime carries a day beyond the month's end into the next month, and decides daylight saving itself, so
    // that the task opens at its hour of local time all year.
    date.tm_mday += task.interval;
    date.tm_hour = task.openHour;
    date.tm_min = 0;
    date.tm_sec = 0;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

int EventTaskManager::getNextOpenTimeInSeconds(const EventTaskPuzzle* task) {
    if (!task) return 0;
    const std::time_t left = getOpenTime(*task, getFinishTime(task->id)) - engine::Clock::shared().now();
    return static_cast<int>(std::max<std::time_t>(left, 0));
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
