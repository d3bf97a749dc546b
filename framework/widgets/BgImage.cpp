/*
 * Loads an image and, if it covers the screen with enough to spare, copies the middle into a
 * smaller pixel buffer. The base class does the loading, so the crop works on pixels that are
 * already in memory.
 */
#include "framework/widgets/BgImage.h"

#include <algorithm>

#include "framework/nodes/Nodes.h"

namespace qelvar {
namespace {

/// In pixels; so small an excess is not worth a copy.
constexpr int kToleratedExcess = 10;
constexpr ptrdiff_t kBytesPerPixel = 4;

float excess(int length, float kept) {
    return static_cast<float>(length) - kept;
}

}  // namespace

bool BgImage::initWithImageFile(const std::string& path) {
    if (!Image::initWithImageFile(path)) return false;
    const engine::Size screen = visibleSize();
    // The smaller excess tells whether the image covers the screen both ways. On a 1000 x 600
    // screen, 1100 x 600 gives 0 and 100 and is cropped; 1100 x 590 gives -10 and stays whole.
    const auto [least, most] = std::minmax(
        {static_cast<int>(excess(width(), screen.width)), static_cast<int>(excess(height(), screen.height))});
    if (least >= 0 && most > kToleratedExcess) cropToMiddle(screen.width, screen.height);
    return true;
}

void BgImage::cropToMiddle(float keptWidth, float keptHeight) {
    const int columns = static_cast<int>(keptWidth);
    const int rows = static_cast<int>(keptHeight);
    // Half of the excess is cut before the kept part: 1100 columns on a screen of 1000 start at
    // column 50.
    const int firstColumn = static_cast<int>(excess(width(), keptWidth) / 2);
    const int firstRow = static_cast<int>(excess(height(), keptHeight) / 2);

    engine::Bytes kept;
    kept.reserve(kBytesPerPixel * columns * rows);
    for (ptrdiff_t row = firstRow; row < firstRow + rows; ++row) {
        // Rows are taken to follow one another without padding, four bytes to a pixel.
        const auto start = pixels().begin() + (row * width() + firstColumn) * kBytesPerPixel;
        kept.insert(kept.end(), start, start + columns * kBytesPerPixel);
    }
    setPixels(columns, rows, std::move(kept));
}

}  // namespace qelvar
