#pragma once

#include <string>
#include <vector>

#include "content/builder/graphics/Bitmap.h"
#include "content/builder/graphics/Encoding.h"

namespace content {

struct NamedBitmap {
    std::string name;
    Bitmap bitmap;
};

/// A picture on a page, without its clear border.
struct Frame {
    std::string name;
    Box onPage;
    /// Where that lay in the whole picture.
    int trimLeft = 0;
    int trimTop = 0;
    int wholeWidth = 0;
    int wholeHeight = 0;
    /// Pixels to one point, in a sprite sheet.
    int resolution = 1;
};

struct Page {
    Bitmap bitmap;
    /// In the order of their names.
    std::vector<Frame> frames;
};

/// Trims the pictures and lays them out on as few pages as it can, each no larger than it needs to be.
/// Around every frame is a pixel of its own: a copy of its edge where the picture ends, and clear where it
/// was trimmed. Throws for a picture that is too large for a page.
std::vector<Page> packPages(const std::vector<NamedBitmap>& pictures, int maxSide = kMaxTextureSide);

}  // namespace content
