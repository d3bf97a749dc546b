#pragma once

#include "content/builder/Sources.h"
#include "content/builder/graphics/Packer.h"

namespace content {

/// Renders every SVG in and below a folder, and packs them. Each frame is named by its way from the folder,
/// with `extension` in place of ".svg". One with a table gives the frames of that table instead.
/// Throws when there is none.
std::vector<Page> packSvgFolder(const Path& folder, std::string_view extension, const Sources& sources);

}  // namespace content
