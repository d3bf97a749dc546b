#include "tests/support/RewardedAds.h"

#include "bridge/exports/AdExports.h"
#include "engine/java/EntryPoints.h"

namespace tests {

using engine::callEntryPoint;

void watchRewardedAd() {
    callEntryPoint(Java_com_morbek_ad_AdProvider_onRewardAdStarted);
    callEntryPoint(Java_com_morbek_ad_AdProvider_onRewardAdCompleted);
    callEntryPoint(Java_com_morbek_ad_AdProvider_onRewardAdClosed);
}

void skipRewardedAd() {
    callEntryPoint(Java_com_morbek_ad_AdProvider_onRewardAdStarted);
    callEntryPoint(Java_com_morbek_ad_AdProvider_onRewardAdClosed);
}

void failRewardedAd() {
    callEntryPoint(Java_com_morbek_ad_AdProvider_onRewardAdFailed);
}

}  // namespace tests
