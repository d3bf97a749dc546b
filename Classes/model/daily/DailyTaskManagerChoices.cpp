// How a day's theme and pictures are chosen, and when the festivals are.

#include <algorithm>

#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "framework/util/Dates.h"
#include "framework/util/Shuffle.h"

using namespace qelvar;

namespace {

// Must agree with the range in isValidTheme; a theme chosen outside it would be replaced at every
// call of getTheme.
constexpr int kOrdinaryThemes = 11;
// Added to the festival's code, so christmas has theme 10003.
constexpr int kFestivalThemeBase = 10000;
/// The days before and after whose themes a new day's avoids.
constexpr int kThemeNeighbours = 3;
constexpr size_t kRounds = 4;

constexpr int kHalloween = 1;
constexpr int kThanksgiving = 2;
constexpr int kChristmas = 3;

constexpr int kThursday = 4;
/// The fourth Thursday of a month falls on one of these.
constexpr int kFourthWeekFirstDay = 22;
constexpr int kFourthWeekLastDay = 28;

int festivalOn(const LocalDate& date) {
    if (date.month == 11 && date.day == 1) return kHalloween;
    if (date.month == 11 && date.day >= kFourthWeekFirstDay && date.day <= kFourthWeekLastDay &&
        getWeekDay(date.year, date.month, date.day) == kThursday)
        return kThanksgiving;
    if (date.month == 12 && date.day == 25) return kChristmas;
    return 0;
}

bool isFestivalSeason(int month) {
    // January belongs here because the week after 25 December ends on 1 January, and October
    // because its last days look ahead into November.
    return month == 1 || month >= 10;
}

}  // namespace

int searchFestivalOverPeriod(int year, int month, int day, int after, int before) {
    // Runs from the latest day to the earliest, so the later of two festivals in the period wins.
    for (int k = after; k >= -before; --k) {
        // Midnight carries a day out of range over into the next month or year.
        if (const int festival = festivalOn(localDate(localMidnight(LocalDate{year, month, day + k}))))
            return festival;
    }
    return 0;
}

int DailyTaskManager::getFestivalCode(std::time_t time) {
    const LocalDate date = localDate(time);
    return getFestivalCode(date.year, date.month, date.day);
}

/// Halloween and thanksgiving last from two days before to their day, christmas from two days before to a
/// week after.
int DailyTaskManager::getFestivalCode(int year, int month, int day) {
    constexpr int kDaysBefore = 2;
    constexpr int kDaysAfterChristmas = 7;
    if (!isFestivalSeason(month)) return 0;
    if (const int festival = searchFestivalOverPeriod(year, month, day, kDaysBefore, 0)) return festival;
    // Looking back counts for christmas alone: the day after thanksgiving gives 0, while 1 January
    // reaches back seven days to 25 December and gives 3.
    return searchFestivalOverPeriod(year, month, day, 0, kDaysAfterChristmas) == kChristmas ? kChristmas : 0;
}

int DailyTaskManager::getTheme(std::time_t time) {
    const int day = dayNumber(time);
    if (const auto stored = themes.find(day); stored != themes.end() && isValidTheme(stored->second))
        return stored->second;

    // Also reached when the stored theme is not valid; the assignment below then replaces it.
    const int theme = chooseTheme(time);
    themes[day] = theme;
    save();
    return theme;
}

int DailyTaskManager::chooseTheme(std::time_t time) const {
    // Neighbouring days are not considered here, so all days of one festival share its theme.
    if (const int festival = getFestivalCode(time)) return kFestivalThemeBase + festival;

    std::vector<int> candidates;
    for (int theme = 1; theme <= kOrdinaryThemes; ++theme) candidates.push_back(theme);
    const int day = dayNumber(time);
    // Six neighbours can remove at most six of the eleven candidates, so at least five are left
    // for front() below. A neighbour's festival theme is not among them and removes nothing.
    for (int i = 1; i <= kThemeNeighbours; ++i) {
        for (const int neighbour : {day - i, day + i}) {
            const auto stored = themes.find(neighbour);
            if (stored == themes.end()) continue;
            if (const auto used = std::ranges::find(candidates, stored->second); used != candidates.end())
                candidates.erase(used);
        }
    }
    shuffle(candidates.begin(), candidates.end());
    return candidates.front();
}

std::vector<int> DailyTaskManager::getPuzzleIds(std::time_t time) {
    const int day = dayNumber(time);
    if (const auto stored = puzzleIds.find(day);
        stored != puzzleIds.end() && isValidPuzzleIds(stored->second))
        return stored->second;

    std::vector<int> ids = choosePuzzleIds(day);
    // An empty choice is not stored, so a later call can choose once the catalogue has pictures.
    if (ids.empty()) return ids;
    puzzleIds[day] = ids;
    save();
    return ids;
}

std::vector<int> DailyTaskManager::choosePuzzleIds(int day) const {
    std::vector<int> ids = PuzzleStore::shared().getPuzzleIds();
    if (ids.empty()) return ids;
    shuffle(ids.begin(), ids.end());

    if (ids.size() < kRounds) {
        // The count is taken before the list grows, so the pictures repeat in turn: three ids a,
        // b, c become a, b, c, a.
        const size_t count = ids.size();
        for (size_t k = count; k < kRounds; ++k) ids.push_back(ids[k % count]);
        return ids;
    }

    // Yesterday's and tomorrow's pictures go, while more than enough remain.
    std::vector<int> neighbours;
    for (const int neighbour : {day - 1, day + 1}) {
        if (const auto stored = puzzleIds.find(neighbour); stored != puzzleIds.end())
            neighbours.insert(neighbours.end(), stored->second.begin(), stored->second.end());
    }
    // The loop below may stop early, so the order decides which neighbours' pictures go: from a
    // catalogue of six only two can be removed, and neither day should always be favoured.
    shuffle(neighbours.begin(), neighbours.end());
    for (const int id : neighbours) {
        if (ids.size() <= kRounds) break;
        // An id may be absent, having left the catalogue or been removed already for the other
        // day.
        if (const auto used = std::ranges::find(ids, id); used != ids.end()) ids.erase(used);
    }
    // At least four remain, in shuffled order, so the first four are a random pick and their order
    // assigns the rounds.
    ids.resize(kRounds);
    return ids;
}

bool DailyTaskManager::isValidPuzzleIds(const std::vector<int>& ids) {
    const std::vector<int> catalogue = PuzzleStore::shared().getPuzzleIds();
    // Repeated ids pass, as they must: choosePuzzleIds repeats pictures when the catalogue has
    // fewer than four.
    return ids.size() == kRounds && std::ranges::all_of(ids, [&](int id) { return contains(catalogue, id); });
}
