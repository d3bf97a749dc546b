#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// What a sprite sheet's property list says; docs/formats/sprite-sheets.md describes it.
struct SpriteSheet {
    /// The fields mean what they do in `SpriteFrame`.
    struct Frame {
        std::string name;
        Rect rect;
        Size originalSize;
        Vec2 offset;
        float resolution = 1;
    };

    /// Nothing, with one log line that names `source`, for a text that is no sprite sheet.
    static std::optional<SpriteSheet> fromPlist(std::string_view plist, std::string_view source);

    /// Logs why the sheet cannot be used.
    void reportError(const std::string& reason) const;

    std::string source;
    /// Empty when the sheet names none.
    std::string textureFile;
    std::vector<Frame> frames;
};

}  // namespace engine
