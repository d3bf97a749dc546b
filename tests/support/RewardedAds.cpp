#include "tests/support/RewardedAds.h"

#include "Classes/online/AdUnit.h"
#include "desktop/java/Advertisement.h"

namespace tests {

namespace {

/// Any rewarded unit will do: the game remembers which one it asked for.
desktop::Advertisement rewardedAd() {
    return desktop::Advertisement(AdUnit::kHint);
}

}  // namespace

void watchRewardedAd() {
    rewardedAd().open();
    rewardedAd().close(true);
}

void skipRewardedAd() {
    rewardedAd().open();
    rewardedAd().close(false);
}

void failRewardedAd() {
    rewardedAd().fail();
}

}  // namespace tests
