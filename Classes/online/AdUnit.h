#pragma once

/// The places in the game that show an advertisement. A unit is a plain int, which the Java part knows too.
namespace AdUnit {

// Interstitials.
inline constexpr int kAdBreak = 0;
inline constexpr int kChallengeFail = 1;
inline constexpr int kChallengeDone = 2;
inline constexpr int kDailyDone = 3;

// Rewarded advertisements.
inline constexpr int kHint = 5;
inline constexpr int kCoinXN = 6;
inline constexpr int kHintX3 = 7;
inline constexpr int kBoxX3 = 8;
inline constexpr int kGameGiftBox = 9;
inline constexpr int kChallengeCoinXN = 10;
inline constexpr int kRevive = 11;
inline constexpr int kDailyPlay = 12;
inline constexpr int kDailyBox1 = 13;
inline constexpr int kDailyBox2 = 14;
inline constexpr int kCoinRushRevive = 15;

constexpr bool isRewarded(int unit) {
    return unit > kDailyDone;
}

}  // namespace AdUnit
