#pragma once

// Ends the rewarded advertisement that the game has asked for, at once and through the entry points that the
// Java part would call. Outside the driver nothing else ends one. The loading layer blocks input for another
// 0.2 seconds.

namespace tests {

void watchRewardedAd();
void skipRewardedAd();
void failRewardedAd();

}  // namespace tests
