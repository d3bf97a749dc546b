// The four areas that the first play of a picture opens one by one, and how the game looks at a picture.
#pragma once

#include "content/builder/pictures/source/Geometry.h"

namespace content {

inline constexpr int kAreaCount = 4;

inline constexpr double kOpeningZoom = 1.2;
inline constexpr double kSmallestZoom = 0.6;
/// The middle of the first area: far enough from its edges for the opening zoom on any screen.
inline constexpr Point kStartPoint{kPicture.right / 4, kPicture.bottom * 3 / 4};

/// Bottom left, bottom right, top left, top right.
inline int areaOf(Point point) {
    return (point.x >= kPicture.right / 2) + 2 * (point.y < kPicture.bottom / 2);
}

/// Where a hit box can be seen and brought into the touch area: below the buttons at the top of the screen,
/// and above the bank of clouds.
inline constexpr Bounds kWithinReach{24, 120, kPicture.right - 24, kPicture.bottom - 90};

/// The same while an area is the newest, with clouds drifting in over its borders to those still closed.
inline Bounds withinReachOfArea(int area) {
    constexpr Point kMiddle{kPicture.right / 2, kPicture.bottom / 2};
    constexpr Point kCloudFringe{110, 140};
    Bounds box = kWithinReach;
    if (area % 2 == 0) box.right = kMiddle.x - kCloudFringe.x;
    if (area < 2) box.top = kMiddle.y + kCloudFringe.y;
    return box;
}

}  // namespace content
