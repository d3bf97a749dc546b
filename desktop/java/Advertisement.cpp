/*
 * Calls the entry points that the Java part would call, in the order of a real advertisement's
 * life. `open` reports the start before the game goes to the background, and `close` brings it
 * back before reporting the end.
 */
#include "desktop/java/Advertisement.h"

#include "bridge/exports/AdExports.h"
#include "engine/Engine.h"
#include "engine/java/EntryPoints.h"

namespace desktop {

using namespace engine;

Advertisement::Advertisement(int unit)
    : _rewarded(callEntryPoint(Java_com_morbek_ad_AdProvider_isRewardAd, unit)) {}

void Advertisement::open() const {
    if (_rewarded) {
        callEntryPoint(Java_com_morbek_ad_AdProvider_onRewardAdStarted);
        callEntryPoint(Java_com_morbek_ad_AdProvider_onRewardAdShowing);
    } else {
        callEntryPoint(Java_com_morbek_ad_AdProvider_onInterstitialShowing);
    }
    Engine::shared().enterBackground();
}

void Advertisement::close(bool watchedToTheEnd) const {
    Engine::shared().enterForeground();
    if (_rewarded) {
        // Completion comes before closing. A rewarded one that is left early reports just the
        // closing.
        if (watchedToTheEnd) callEntryPoint(Java_com_morbek_ad_AdProvider_onRewardAdCompleted);
        callEntryPoint(Java_com_morbek_ad_AdProvider_onRewardAdClosed);
    } else {
        callEntryPoint(Java_com_morbek_ad_AdProvider_onInterstitialClosed);
    }
}

void Advertisement::fail() const {
    if (_rewarded) callEntryPoint(Java_com_morbek_ad_AdProvider_onRewardAdFailed);
}

}  // namespace desktop
