#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// Fits the design area into the host's frame: all of it visible, scaled alike on both axes, centred.
class View {
public:
    /// The design size starts as the frame size.
    View(std::string name, Size frameSize);

    const std::string& name() const { return _name; }

    /// In pixels.
    Size frameSize() const { return _frameSize; }
    void setFrameSize(Size size) { _frameSize = size; }

    /// In design points.
    Size designSize() const { return _designSize; }
    void setDesignSize(Size size) { _designSize = size; }

    /// Pixels to a design point.
    float scale() const;

    /// The pixels of the frame that the design area covers.
    Rect viewport() const;

    // Between design points (from the bottom left) and the frame's pixels (from the top left).
    Vec2 toDesign(Vec2 pixel) const;
    Vec2 toFrame(Vec2 point) const;

private:
    std::string _name;
    Size _frameSize;
    Size _designSize;
};

}  // namespace engine
