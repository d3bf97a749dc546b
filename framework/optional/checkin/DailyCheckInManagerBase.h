#pragma once

// The base of a daily check-in: at most one check-in per local day, counted in weeks of seven, with rewards
// on three tracks (common, VIP and up to five gift boxes). Which rewards were claimed is kept in the writable
// file "dailyCheckInRecord", the count and the times in the settings. A game derives its manager, fills the
// reward tables, the gift-box schedule and the VIP flag, and calls `checkIn`, `checkIfNeedShowDialog` (with
// `updateLastShownTime` when it shows its dialog), `getAvailableRewards` and `claimAvailableRewards`.
// Engine thread only; every write of the file is done when its call returns.

#include <nlohmann/json.hpp>

#include <ctime>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/optional/checkin/DailyCheckInRecord.h"
#include "framework/optional/checkin/DailyCheckInRewards.h"
#include "framework/util/Json.h"

namespace qelvar {

class DailyCheckInManagerBase {
public:
    enum DailyCheckInType { COMMON = 0, VIP = 1, GIFTBOX = 2 };

    /// Reads the file of claimed rewards.
    DailyCheckInManagerBase();
    virtual ~DailyCheckInManagerBase() = default;

    DailyCheckInManagerBase(const DailyCheckInManagerBase&) = delete;
    DailyCheckInManagerBase& operator=(const DailyCheckInManagerBase&) = delete;

    /// What the track gives on that day; for a gift box, the day is that of the box. Without a table, a
    /// reward of type 0 with no items.
    virtual DailyCheckInRewards getDailyCheckInRewards(int day, DailyCheckInType type);
    /// The days of the current gift boxes, at most five. Worked out once, from the day count of then.
    virtual std::vector<int> getCurGiftBoxesConfigs();
    /// While locked, there is no check-in and no dialog.
    virtual bool isLocked() { return false; }
    /// Forgets the count and every claim, and the gift-box days; the times stay.
    virtual void clearData();

    // ---- The day count

    /// Counts today, once. A missed day loses nothing, but the count waits at the end of each week until
    /// that day's reward is claimed, and the check-in after that claim starts a new week.
    void checkIn();
    /// True once today's check-in has happened and the dialog has not been shown today.
    bool checkIfNeedShowDialog();

    int getCheckInDays() const;
    std::time_t getLastCheckInTime() const;
    void updateLastCheckInTime();
    void updateLastShownTime();

    // ---- Rewards

    /// The rewards of this week's days up to today, and of the gift boxes that are due, that have not been
    /// claimed: for each day, common, VIP and then the gift box. `claimAvailableRewards` claims these.
    std::vector<DailyCheckInRewards> getAvailableRewards();
    void claimAvailableRewards();

    bool hasRewardsClaimed(int day, DailyCheckInType type) const;
    void claimRewards(int day, DailyCheckInType type);
    /// Forgets the week's common and VIP claims; gift boxes stay.
    void clearDailyCheckInWeeklyRecords();

    // ---- The file

    static std::string getRecordFilePath();
    void loadRecords();
    void saveRecords();
    /// Keeps only the latest claims: five gift boxes and a week on each other track.
    void tidyUp();
    /// Keeps the `limit` entries of the latest days; true when it dropped any.
    static bool resizeRecords(std::map<std::string, bool>& claims, int limit);

protected:
    DailyCheckInRecord record;
    /// {"common": [rewards, ...], "vip": [...], "giftbox": [rewards with "day", ...]}
    Json rewardsConfig;
    /// {"start day": [gift days, ...] or [step]}
    Json giftBoxSchedule;
    std::vector<int> giftDays;
    std::unordered_map<DailyCheckInType, std::vector<int>> pendingClaims;
    bool vipFlag = false;

private:
    DailyCheckInType playerTrack() const { return vipFlag ? VIP : COMMON; }
    std::map<std::string, bool>* claimsOf(DailyCheckInType type);
    const std::map<std::string, bool>* claimsOf(DailyCheckInType type) const;
    void listIfUnclaimed(int day, DailyCheckInType type, std::vector<DailyCheckInRewards>& list);
};

}  // namespace qelvar
