#pragma once

// Packed pages as the files that the engine reads. `stem` is their path without the extension.

#include "content/builder/core/Job.h"
#include "content/builder/graphics/Packer.h"

namespace content {

/// A sprite sheet (docs/formats/sprite-sheets.md): "<stem>.plist" and "<stem>.webp".
Outputs sheetFiles(const std::string& stem, const Page& page, Colors colors = Colors::Exact);

/// An atlas (docs/formats/skeletons.md): "<stem>.atlas" and "<stem>.webp", then "<stem>_2.webp" and so on.
Outputs atlasFiles(const std::string& stem, const std::vector<Page>& pages);

}  // namespace content
