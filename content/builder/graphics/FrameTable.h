#pragma once

// One drawing can stand for several frames, by the <?frames … ?> table that docs/content.md describes.

#include <string>
#include <vector>

namespace content {

struct FrameSource {
    std::string name;
    std::string svg;
};

/// The drawing as each line of its table fills it in; without a table, the drawing itself under its `name`.
/// Throws when the table does not fit the drawing.
std::vector<FrameSource> framesOf(const std::string& name, const std::string& svg);

}  // namespace content
