#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace qelvar {

/// A full-screen background, cropped as a `BgImage`. Backgrounds of one file share their texture.
class BgSprite : public engine::Sprite {
public:
    using Sprite::Sprite;

    /// Autoreleased; null when the file cannot be used.
    static BgSprite* create(const std::string& fileName);
};

}  // namespace qelvar
