/*
 * Fits the whole design area into the frame, centred and at one scale, and converts points between
 * them: frame y runs down, design y up.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

View::View(std::string name, Size frameSize)
    : _name(std::move(name)), _frameSize(frameSize), _designSize(frameSize) {}

float View::scale() const {
    // A 1000 by 600 frame with a 500 by 400 design gives min(2, 1.5) = 1.5, leaving 125 pixels
    // free on the left and right.
    return std::min(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
}

Rect View::viewport() const {
    const Size size = _designSize * scale();
    return Rect::from(_frameSize.center() - size.center(), size);
}

Vec2 View::toDesign(Vec2 pixel) const {
    return (Vec2(pixel.x, _frameSize.height - pixel.y) - viewport().origin()) / scale();
}

Vec2 View::toFrame(Vec2 point) const {
    const Vec2 fromBottom = viewport().origin() + point * scale();
    return {fromBottom.x, _frameSize.height - fromBottom.y};
}

}  // namespace engine
