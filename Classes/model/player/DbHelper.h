#pragma once

#include <ctime>
#include <map>

#include "framework/storage/BaseDbHelper.h"

/// The game modes' counters, in "game.db". A write is on the disk when the call returns. What has no row, or
/// cannot be read, counts as 0. Engine thread only.
class DbHelper final : public qelvar::BaseDbHelper {
public:
    static DbHelper& shared();

    DbHelper();

    void addChallengeStartCount(int challengeId);
    int queryChallengeStartCount(int challengeId);
    void addChallengeFinishCount(int challengeId);
    /// By challenge id. Other entries of the map stay.
    void queryAllChallengeFinishCount(std::map<int, int>& counts);

    /// How many of the collection's challenges were unlocked at the player's last visit.
    void setVisitPuzzleCount(int collectionId, int count);
    /// By collection id. Other entries of the map stay.
    void queryVisitPuzzleCount(std::map<int, int>& counts);

    /// Stores the current time, in seconds since the epoch, and returns it even if it could not be stored.
    std::time_t setEventTaskFinished(int eventId);
    std::time_t queryEventTaskFinished(int eventId);

    void clearData();

private:
    void createTables() override;
    void updateTables(int oldVersion) override;

    bool hasRow(const char* selectSql, int id);
};
