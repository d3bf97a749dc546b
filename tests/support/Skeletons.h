#pragma once

// The files of a small skeleton, for tests of what plays one.

namespace tests {

/// One region of 10 by 10 pixels, on the page "dot.png".
inline constexpr char kDotAtlas[] = "page dot.png\nregion dot 0 0 10 10";

/// Shows the region at its origin. "loop" lasts 10 s, and the other animations 1 s.
inline constexpr char kDotSkeleton[] = R"({
    "slots": [{"name": "dot"}],
    "animations": {"loop": {"duration": 10}, "jump": {"duration": 1}, "click": {"duration": 1}}
})";

}  // namespace tests
