#pragma once

#include <string>

#include "engine/render/SpriteBatch.h"

namespace qelvar {

/// One sprite frame tiled over an area, from its top left corner. The last column and row may reach past
/// the edges. Anchored at its centre.
class RepeatSprite : public engine::SpriteBatch {
public:
    /// It is never smaller than one tile. Fails, with one log line, unless the frame is loaded.
    bool init(const std::string& frameName, engine::Size size);
};

}  // namespace qelvar
