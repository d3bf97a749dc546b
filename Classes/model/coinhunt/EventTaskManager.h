#pragma once

#include <ctime>
#include <map>
#include <vector>

#include "Classes/model/coinhunt/EventTaskPuzzle.h"

/// Knows the event tasks and when each opens next. A task opens at its hour of the day that lies its interval
/// after the local day of its last finish; one never finished is open. Finishes are kept in the game
/// database, and remembered here once read. Engine thread only.
class EventTaskManager {
public:
    /// The coin hunt.
    static constexpr int kCoinRushId = 1;

    static EventTaskManager& shared();

    EventTaskManager();

    /// 0 while it is open.
    int getNextOpenTimeInSeconds(const EventTaskPuzzle* task);
    bool isOpened(const EventTaskPuzzle* task) { return getNextOpenTimeInSeconds(task) == 0; }
    /// The first open task, or null.
    EventTaskPuzzle* getOpenedEventTask();

    /// Stores now as the task's last finish.
    void setFinished(const EventTaskPuzzle* task);
    /// Has the finishes read from the database again, as after the player's data were deleted.
    void clearCache() { _finishTimes.clear(); }

    /// The time at which a task finished at `finish` opens again.
    static std::time_t getOpenTime(const EventTaskPuzzle& task, std::time_t finish);

    std::vector<engine::RefPtr<EventTaskPuzzle>> tasks;

private:
    std::time_t getFinishTime(int taskId);

    /// By task id; 0 for never.
    std::map<int, std::time_t> _finishTimes;
};
