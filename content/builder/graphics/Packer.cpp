/*
 * Packs pictures onto pages with a skyline. Each picture is cut to its visible box plus padding,
 * and the pieces are placed tallest first, each as high up as it fits. What finds no place on one
 * page goes on to the next, until nothing is left.
 */
#include "content/builder/graphics/Packer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace content {
namespace {

constexpr int kPadding = 1;

// Points into the caller's pictures, which must stay in place while packing. The padded box can
// start at -1 or end beyond the picture; `Bitmap::copy` fills that part.
struct Piece {
    const NamedBitmap* picture;
    /// The visible part of the picture and the padding around it.
    Box padded;
};

struct PlacedPiece : Piece {
    Box place;
};

/// A page that fills from the top: each column is taken down to some depth.
class Skyline {
public:
    Skyline(int width, int height) : _depths(width), _height(height) {}

    /// Takes the highest free place of this size, if there is one.
    std::optional<Box> take(int width, int height) {
        std::optional<Box> best;
        for (int x = 0; x + width <= std::ssize(_depths); ++x) {
            // Starting one column further along a level stretch cannot give a higher place, so
            // only its first column is tried.
            if (x > 0 && _depths[x] == _depths[x - 1]) continue;
            // A piece rests on the deepest column below it. With depths 5 5 2 2 2 and a width of
            // 3, x = 0 gives 5 and x = 2 gives 2, so the latter is taken; a height of 4 makes
            // those three columns 6 deep. On a tie the leftmost place stays.
            const int y = *std::max_element(_depths.begin() + x, _depths.begin() + x + width);
            if (y + height <= _height && (!best || y < best->y)) best = Box{x, y, width, height};
        }
        if (best) std::fill_n(_depths.begin() + best->x, width, best->y + height);
        return best;
    }

private:
    std::vector<int> _depths;
    int _height;
};

struct Arrangement {
    std::vector<PlacedPiece> placed;
    std::vector<Piece> leftOver;
};

// Leftover pieces keep their order, so they are still tallest first for the next page.
Arrangement arrange(const std::vector<Piece>& pieces, int width, int height) {
    Arrangement arrangement;
    Skyline skyline(width, height);
    for (const Piece& piece : pieces) {
        if (const std::optional<Box> place = skyline.take(piece.padded.width, piece.padded.height)) {
            arrangement.placed.push_back({piece, *place});
        } else {
            arrangement.leftOver.push_back(piece);
        }
    }
    return arrangement;
}

/// The width at which the pieces make a page that is roughly square.
int squareWidth(const std::vector<Piece>& pieces) {
    double area = 0;
    int widest = 0;
    for (const Piece& piece : pieces) {
        area += piece.padded.width * piece.padded.height;
        widest = std::max(widest, piece.padded.width);
    }
    // No narrower than the widest piece, which would otherwise find no place.
    return std::max(widest, static_cast<int>(std::sqrt(area)));
}

std::vector<Piece> piecesTallestFirst(const std::vector<NamedBitmap>& pictures, int maxSide) {
    std::vector<Piece> pieces;
    for (const NamedBitmap& picture : pictures) {
        const Box box = picture.bitmap.visibleBox();
        const Box padded{box.x - kPadding, box.y - kPadding, box.width + 2 * kPadding,
                         box.height + 2 * kPadding};
        // As each piece fits an empty page, every round of `packPages` places at least one and the
        // loop ends.
        if (std::max(padded.width, padded.height) > maxSide) {
            throw std::runtime_error('"' + picture.name + "\" is too large for a sheet");
        }
        pieces.push_back({&picture, padded});
    }
    std::ranges::stable_sort(pieces, std::greater(), [](const Piece& piece) { return piece.padded.height; });
    return pieces;
}

Frame frameOf(const PlacedPiece& piece) {
    const Box& place = piece.place;
    return {.name = piece.picture->name,
            .onPage = {place.x + kPadding, place.y + kPadding, place.width - 2 * kPadding,
                       place.height - 2 * kPadding},
            .trimLeft = piece.padded.x + kPadding,
            .trimTop = piece.padded.y + kPadding,
            .wholeWidth = piece.picture->bitmap.width(),
            .wholeHeight = piece.picture->bitmap.height()};
}

Page paint(const std::vector<PlacedPiece>& pieces) {
    int width = 0;
    int height = 0;
    for (const PlacedPiece& piece : pieces) {
        width = std::max(width, piece.place.x + piece.place.width);
        height = std::max(height, piece.place.y + piece.place.height);
    }
    // The bitmap ends where the outermost pieces end, even if the skyline was wider or taller.
    Page page{.bitmap = Bitmap(width, height)};
    for (const PlacedPiece& piece : pieces) {
        page.bitmap.copy(piece.picture->bitmap, piece.padded, piece.place.x, piece.place.y);
        page.frames.push_back(frameOf(piece));
    }
    std::ranges::sort(page.frames, {}, &Frame::name);
    return page;
}

}  // namespace

std::vector<Page> packPages(const std::vector<NamedBitmap>& pictures, int maxSide) {
    std::vector<Page> pages;
    std::vector<Piece> pieces = piecesTallestFirst(pictures, maxSide);
    while (!pieces.empty()) {
        Arrangement arrangement = arrange(pieces, std::min(squareWidth(pieces), maxSide), maxSide);
        // If the square-like width cannot hold everything, the page is laid out afresh at full
        // width, and only what is left over then moves on.
        if (!arrangement.leftOver.empty()) arrangement = arrange(pieces, maxSide, maxSide);
        pages.push_back(paint(arrangement.placed));
        pieces = std::move(arrangement.leftOver);
    }
    return pages;
}

}  // namespace content
