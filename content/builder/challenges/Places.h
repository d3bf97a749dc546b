#pragma once

#include "content/builder/challenges/Collection.h"
#include "content/builder/pictures/compose/Picture.h"

namespace content {

/// The window that a challenge keeps to is this large: at the game's smallest zoom a tall phone still shows
/// no more than that.
inline constexpr Point kBorderSize{1600, 2200};
inline constexpr double kChallengeZoom = 1.0;
inline constexpr double kChallengeSmallestZoom = 0.8;
inline constexpr double kChallengeLargestZoom = 2.0;

/// Where the places of a challenge may lie: off the window's edges, below the top bar and above the footer.
Bounds withinReachOfBorder(const Bounds& border);

/// The window of the picture, in its points, as nearly around the challenge's `around` as the picture allows.
Bounds borderOf(const Challenge& challenge);

/// One of a challenge's things at its place, with its look and motion.
struct ChallengePlace {
    const ChallengeItem* item = nullptr;
    Item shown;
};

/// The things of a challenge, taken by turns, at places of the picture's own rounds: inside the border, where
/// nothing is ever drawn over them and apart from each other, and each as far from the others as can be. An
/// item's look and motion is in `looks` by its id. Throws when there are fewer than `count`.
std::vector<ChallengePlace> placeChallenge(const Picture& picture, const Challenge& challenge,
                                           const std::map<std::string, Item>& looks, size_t count);

}  // namespace content
