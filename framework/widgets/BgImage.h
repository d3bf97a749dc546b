#pragma once

#include "engine/render/Image.h"

namespace qelvar {

/// An image that keeps only the middle that fits the screen, so that its texture wastes no memory. One that
/// does not cover the screen, or is barely larger, stays whole.
class BgImage : public engine::Image {
public:
    bool initWithImageFile(const std::string& path) override;

private:
    void cropToMiddle(float keptWidth, float keptHeight);
};

}  // namespace qelvar
