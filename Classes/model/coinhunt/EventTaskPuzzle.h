#pragma once

#include <string>

#include "engine/core/RefCounted.h"

/// One event task: a timed game that opens at an hour of the local day, a number of days after it was last
/// finished. Its texts are those of the coin hunt.
class EventTaskPuzzle : public engine::RefCounted {
public:
    EventTaskPuzzle(int id, int openHour, int intervalDays)
        : id(id), openHour(openHour), interval(intervalDays) {}

    std::string getName() const;
    /// A format that takes the seconds allowed.
    std::string getStartDesc() const;
    /// A format that takes the coins won.
    std::string getQuitDesc() const;

    const int id;
    /// 0 to 23, local time.
    const int openHour;
    /// Days.
    const int interval;
};
