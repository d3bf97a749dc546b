/*
 * Draws a scroll mark as a single quad, with its length and place worked out afresh from how the
 * content lies in the view. The only state kept is a countdown: `show` restarts it, `advance` runs
 * it down, and `draw` just reads it, so one object can serve both axes in a frame.
 */
#include "engine/widgets/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 0.3f;

constexpr float kThickness = 6;
constexpr float kInset = 4;
constexpr float kShortest = 24;
constexpr Color kColor{60, 60, 60, 110};

}  // namespace

void ScrollBar::show() {
    // Full strength lasts for the first 0.5 s; `draw` turns the remaining 0.3 s into the fade.
    _secondsLeft = kHoldSeconds + kFadeSeconds;
}

void ScrollBar::advance(float seconds) {
    _secondsLeft = std::max(0.0f, _secondsLeft - seconds);
}

void ScrollBar::draw(Renderer& renderer, const Transform& toWorld, Size view, const Rect& content, int axis,
                     uint8_t opacity) const {
    const float viewLength = view.toVec2()[axis];
    const float contentLength = content.size().toVec2()[axis];
    const float track = viewLength - 2 * kInset;
    // The later sums rely on this: `range` is above zero, and the mark is never longer than its
    // track.
    if (_secondsLeft <= 0 || contentLength <= viewLength || track < kShortest) return;

    const float range = contentLength - viewLength;
    const float scrolled = -content.origin()[axis];
    const float inRange = std::clamp(scrolled, 0.0f, range);
    // The mark is squeezed while the content is pulled past an end.
    const float shown = viewLength - std::abs(scrolled - inRange);
    const float length = std::max(kShortest, track * shown / contentLength);
    // With a view of 108 and content of 400, the track is 100, the mark 27 and the range 292.
    // Scrolled by 146, it starts at 4 + 73 / 2 = 40.5.
    const float start = kInset + (track - length) * inRange / range;
    const Rect mark = axis == 0 ? Rect{start, kInset, length, kThickness}
                                : Rect{view.width - kInset - kThickness, start, kThickness, length};

    const float fade = std::min(1.0f, _secondsLeft / kFadeSeconds);
    const auto alpha = static_cast<uint8_t>(multiplyChannels(kColor.a, opacity) * fade);
    renderer.drawQuad(nullptr, makeQuad(mark, {}, kColor.withAlpha(alpha)), toWorld);
}

}  // namespace engine
