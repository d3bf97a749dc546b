#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "framework/util/Json.h"
#include "tests/support/Pictures.h"
#include "tests/support/Zips.h"

namespace tests {

/// A whole level package, as small as can be, for a test to change and then zip.
///
/// The picture is 1000 by 800 with two areas, cleared by 2 and 3 finds. It has a tile map, a sprite "bush"
/// that sways, and a skeleton. Two "apple"s (still) lie in the first area and one "bee" (animated) in the
/// second; each extra round hides one more apple. The names are in English and German.
struct TinyLevel {
    /// Every image in it is of this colour, which tells levels apart.
    explicit TinyLevel(engine::Color color = kRed);

    ZipEntries entries() const;
    /// Makes or replaces the zip file, and gives its path.
    std::string write(const std::string& path) const;

    /// What goes into "data.bin".
    Json data;
    /// The other entries, by name.
    std::map<std::string, std::string> files;
};

/// The property list of a sprite sheet in which every frame is the whole of a texture of 40 by 40.
std::string sheetOf(const std::vector<std::string>& frames);

/// MessagePack, as the content of a file.
std::string packed(const Json& value);

}  // namespace tests
