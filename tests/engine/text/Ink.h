/*
 * Measures where one colour appears in a screenshot, so that tests can compare painted text with
 * design coordinates.
 */
#pragma once

#include <algorithm>

#include "engine/render/Image.h"
#include "tests/support/EngineTest.h"

namespace tests {

/// The pixels of a screenshot that have one colour.
struct Ink {
    int count = 0;
    /// From the bottom left, like design points.
    engine::Rect box;
};

inline Ink findInk(const engine::Image& shot, engine::Color color, int tolerance = 40) {
    const auto matcher = isColor(color, tolerance);
    int count = 0;
    // Starts inside out, so the first match sets all four edges.
    int left = shot.width(), bottom = shot.height(), right = 0, top = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            // Image rows count from the top, hence the flip.
            if (!matcher.Matches(shot.pixelAt(x, shot.height() - 1 - y))) continue;
            ++count;
            left = std::min(left, x);
            bottom = std::min(bottom, y);
            // Right and top are exclusive: a lone pixel at x = 5 gives a width of 1.
            right = std::max(right, x + 1);
            top = std::max(top, y + 1);
        }
    }
    if (count == 0) return {};
    return {count,
            {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
             static_cast<float>(top - bottom)}};
}

}  // namespace tests
