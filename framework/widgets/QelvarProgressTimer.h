#pragma once

#include "engine/render/ProgressTimer.h"

namespace qelvar {

/// The progress timer of layouts and screens. Its picture fades with it, and so with a cascading parent.
class QelvarProgressTimer : public engine::ProgressTimer {
public:
    /// Fails without a sprite.
    bool init(engine::Sprite* sprite) {
        setSprite(sprite);
        return sprite != nullptr;
    }
};

}  // namespace qelvar
