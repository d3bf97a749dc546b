#pragma once

#include "engine/render/NineSlice.h"

/// The strip at the top of a screen. It grows by whatever covers the top of the display, so that the same
/// height is left for its content on every device.
class TopBar : public engine::NineSlice {
public:
    static constexpr float DEFAULT_HEIGHT = 118;

    /// `height` is that of the content. False when the bar's sprite frame is not loaded.
    bool init(float height = DEFAULT_HEIGHT);
};
