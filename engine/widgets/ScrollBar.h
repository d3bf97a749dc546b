#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine {

class Renderer;

/// The thin marks at a scroll view's right and bottom edges that show which part of the content is in
/// view. They appear when it moves and fade soon after.
class ScrollBar {
public:
    void show();
    void advance(float seconds);

    /// `content` is in the view's space; `axis` is 0 for x and 1 for y. Content that fits gets no mark.
    void draw(Renderer& renderer, const Transform& toWorld, Size view, const Rect& content, int axis,
              uint8_t opacity) const;

private:
    float _secondsLeft = 0;
};

}  // namespace engine
