// The track of gifts for completed days.

#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/model/player/UserData.h"

void DailyTaskManager::checkGiftStatus() {
    if (claimed >= reached || gifts.empty()) return;

    UserData& wallet = UserData::shared();
    for (const DailyTaskGift& gift : gifts) {
        // With 3 claimed and 8 reached, only the gift for 7 is due. Ascending order matters, since
        // raising claimed rules out any smaller d that follows.
        if (gift.d <= claimed || gift.d > reached) continue;
        if (gift.c != 0) wallet.addCoin(gift.c);
        if (gift.h != 0) wallet.addHint(gift.h);
        claimed = gift.d;
    }
    restartCycleIfComplete();
    save();
}

void DailyTaskManager::onGiftClaimed(int d) {
    if (gifts.empty() || claimed >= d) return;

    claimed = d;
    restartCycleIfComplete();
    // Or the next start would pay it again.
    save();
}

void DailyTaskManager::restartCycleIfComplete() {
    // Callers make sure that gifts is not empty, which back() requires.
    if (claimed < gifts.back().d) return;

    // With 15 reached and 14 claimed, the new cycle starts at 1.
    reached -= claimed;
    claimed = 0;
}
