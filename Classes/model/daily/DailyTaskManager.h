#pragma once

#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/model/daily/DailyTaskGift.h"

/// What the daily task remembers: the days completed, the theme and the four pictures of every day that was
/// opened, and the track of gifts for completed days. Everything is kept in one file, written whenever it
/// changes; a file that cannot be read gives a fresh start. Days are local calendar days, named by their
/// ordinal (1 January of the year 1 is day 1). Engine thread only.
class DailyTaskManager {
public:
    static DailyTaskManager& shared();

    DailyTaskManager();

    static std::string getDataFile();
    void load();
    /// Writes in the background.
    void save() const;

    // ---- Days

    /// The ordinal of the local day that holds `time`.
    static int dayNumber(std::time_t time);
    /// The same for a calendar date; months run from 1.
    static int dayNumber(int year, int month, int day);

    /// Chosen, and kept, the first time it is asked for: a festival's during a festival, and otherwise one
    /// that none of the three days before or after uses.
    int getTheme(std::time_t time);
    /// Four catalogue ids, round 0 first, chosen and kept the first time; the neighbouring days' pictures
    /// are avoided where the catalogue allows. Chosen again once one has left the catalogue. Empty while the
    /// catalogue is.
    std::vector<int> getPuzzleIds(std::time_t time);

    bool isDone(std::time_t time) const;
    bool isDone(int year, int month, int day) const;
    /// Counts the day once, however often it is done.
    void setDone(std::time_t time);

    /// Whether playing that day first asks for an advertisement: a day gone by that was never opened.
    bool shouldShowCheckInAd(std::time_t time) const;

    // ---- Festivals. 0 none, 1 halloween, 2 thanksgiving, 3 christmas.

    static int getFestivalCode(std::time_t time);
    static int getFestivalCode(int year, int month, int day);

    // ---- Gifts

    /// Pays every gift that has been reached and not paid, and starts the track again after its last one.
    void checkGiftStatus();
    /// The gift for `d` days has been paid by whoever showed it; this only records that.
    void onGiftClaimed(int d);
    void generateGifts();

    /// Forgets every day and gift, on the disk too.
    void clearCache();

    static bool isValidTheme(int theme);
    /// Four ids, each of them in the catalogue.
    static bool isValidPuzzleIds(const std::vector<int>& ids);

    /// The file's format; 1 once it is loaded.
    int version = 0;
    /// In the order they were completed.
    std::vector<int> dates;
    /// By day; a day that has one was opened.
    std::unordered_map<int, int> themes;
    std::unordered_map<int, std::vector<int>> puzzleIds;
    /// The `d` of the last gift paid in this cycle; 0 for none.
    int claimed = 0;
    /// Days completed in this cycle.
    int reached = 0;
    /// By ascending `d`.
    std::vector<DailyTaskGift> gifts;

private:
    static bool contains(const std::vector<int>& list, int value);
    void handleOldVersions();
    int chooseTheme(std::time_t time) const;
    std::vector<int> choosePuzzleIds(int day) const;
    /// Restarts the cycle once its last gift is paid; surplus days carry over.
    void restartCycleIfComplete();
};

/// The festival found first on the days from `after` days later back to `before` days earlier; months run
/// from 1.
int searchFestivalOverPeriod(int year, int month, int day, int after, int before);
