/*
 * Draws a picture as a grid of nine parts whose corners keep their size. Each draw turns the
 * stretching middle into four cuts along each axis of the picture, then into four matching cuts of
 * the node's box, and pairs the cells of the two grids. The cuts are worked out anew each time, so
 * a new size, picture or inset needs no update step.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>

namespace engine {
namespace {

/// The edges of the three slices along one axis.
using Cuts = std::array<float, 4>;

/// The middle stays inside the picture, and keeps a pixel to stretch.
Cuts cutPicture(float length, float middleStart, float middleLength) {
    // In a length of 100, a middle from 120 to 130 starts at 99 and ends at 100.
    const float start = std::max(0.0f, std::min(middleStart, length - 1));
    return {0, start, std::min(length, std::max(start + 1, middleStart + middleLength)), length};
}

Cuts cutBox(float length, const Cuts& picture) {
    const float firstCap = picture[1];
    const float lastCap = picture[3] - picture[2];
    if (length >= firstCap + lastCap) return {0, firstCap, length - lastCap, length};
    // Both caps shrink in proportion and the middle vanishes: caps of 10 and 30 in a box of 20
    // meet at 5. The sum is not zero here, because it exceeds a length that `draw` has checked to
    // be positive.
    const float seam = length * firstCap / (firstCap + lastCap);
    return {0, seam, seam, length};
}

Rect slice(const Cuts& columns, const Cuts& rows, size_t column, size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

}  // namespace

NineSlice* NineSlice::fromImage(const std::string& name, const Rect& capInsets) {
    auto* node = makeAuto<NineSlice>();
    node->setCapInsets(capInsets);
    return node->setImage(name) ? node : nullptr;
}

Rect NineSlice::middle() const {
    const Size size = region().originalSize;
    if (_capInsets == Rect()) return {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
    // The insets count down from the top, this space up from the bottom. In a picture 100 high, a
    // middle at 20 that is 50 high starts at 30.
    return {_capInsets.x, size.height - _capInsets.maxY(), _capInsets.width, _capInsets.height};
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld, bool) {
    const Size size = contentSize();
    if (!texture() || size.width <= 0 || size.height <= 0) return;

    const Rect stretched = middle();
    const Cuts pictureColumns = cutPicture(region().originalSize.width, stretched.x, stretched.width);
    const Cuts pictureRows = cutPicture(region().originalSize.height, stretched.y, stretched.height);
    const Cuts columns = cutBox(size.width, pictureColumns);
    const Cuts rows = cutBox(size.height, pictureRows);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect part = slice(pictureColumns, pictureRows, column, row);
            const Rect area = flipped(slice(columns, rows, column, row), size);
            const auto quad = region().stretch(part, area, displayedColor());
            if (quad) renderer.drawQuad(texture(), *quad, toWorld);
        }
    }
}

}  // namespace engine
