/*
 * Reads a size strictly, so that a mistyped one is refused and not half understood.
 */
#include "desktop/host/FrameSize.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace desktop {

engine::Size parseFrameSize(const std::string& text) {
    constexpr int kSmallest = 100;
    constexpr int kLargest = 8192;
    int width = 0;
    int height = 0;
    char rest = 0;
    // The %c catches anything after the height: "750x1334p" gives 3 and is refused. Five digits at
    // most keep each number within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 ||
        std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
        throw std::runtime_error("\"" + text + "\" is not a size such as 750x1334, with sides from " +
                                 std::to_string(kSmallest) + " to " + std::to_string(kLargest));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace desktop
