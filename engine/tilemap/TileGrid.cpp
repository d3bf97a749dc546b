/*
 * Reads a tile map's XML into a `TileGrid`, checking each value before it is used. The map's own
 * numbers come first, then its children in document order, since a tile set is numbered after the
 * sets before it and a layer is checked against the sets read so far. The helpers report a bad
 * document by throwing `FormatError`, which `fromXml` turns into a log line and no grid, so a
 * half-read grid never gets out.
 */
#include "engine/tilemap/TileGrid.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/io/FormatError.h"
#include "engine/io/Paths.h"
#include "engine/io/TextValues.h"
#include "engine/io/Xml.h"

namespace engine {
namespace {

/// For counts of cells and for lengths in pixels. The product of two is still exact as a `float`.
constexpr int kMaxNumber = 4096;

// A missing attribute counts as 0, so it passes only where `least` is 0. Text that is no number
// becomes -1 and is refused everywhere.
int readNumber(const XmlElement& element, const std::string& name, int least) {
    const std::string* text = element.attribute(name);
    const int number = text ? parseNumber<int>(trimmed(*text)).value_or(-1) : 0;
    if (number < least || number > kMaxNumber) {
        throw FormatError(name + " must be a whole number from " + std::to_string(least) + " to " +
                          std::to_string(kMaxNumber));
    }
    return number;
}

// Without sets this is 0, so the first set starts at 1 and 0 stays free for the empty cell.
int lastTileOf(const TileGrid& grid) {
    return grid.sets.empty() ? 0 : grid.sets.back().firstTile + grid.sets.back().tileCount - 1;
}

Texture* findTexture(const XmlElement& tileSet, const std::string& resourcePath,
                     const TexturesByKey& textures) {
    const std::string* image = tileSet.attribute("image");
    if (!image) throw FormatError("a tile set names no image");
    const std::string key = asFolder(resourcePath) + *image;
    const auto found = textures.find(key);
    if (found == textures.end() || !found->second) throw FormatError("there is no texture " + key);
    return found->second;
}

// Needs the grid's tile size, and the earlier sets already in `grid.sets`.
TileSet readTileSet(const XmlElement& element, Texture* texture, const TileGrid& grid) {
    const std::string* padded = element.attribute("padded");
    TileSet set{.texture = texture,
                .firstTile = lastTileOf(grid) + 1,
                .margin = readNumber(element, "margin", 0),
                .spacing = readNumber(element, "spacing", 0),
                .padded = padded && *padded == "true"};
    const auto tilesAlong = [&](int imageLength, int tileLength) {
        // The last tile has no spacing after it, hence the one added on top. An image 100 long
        // with margin 2, spacing 2 and tiles of 16 gives 98 / 18, so 5 tiles; a rest at the end is
        // ignored.
        return (imageLength - 2 * set.margin + set.spacing) / (tileLength + set.spacing);
    };
    set.columns = tilesAlong(texture->width(), grid.tileWidth);
    const int rows = tilesAlong(texture->height(), grid.tileHeight);
    if (set.columns <= 0 || rows <= 0) throw FormatError("a tile set's image is smaller than a tile");
    // Dividing keeps the test itself from overflowing. It also leaves room for the number that
    // follows the set's last tile.
    if (rows > (INT_MAX - set.firstTile) / set.columns) throw FormatError("there are too many tiles");
    set.tileCount = set.columns * rows;
    return set;
}

std::vector<int> readLayer(std::string_view text, const TileGrid& grid) {
    std::vector<int> tiles;
    // With `<=`, a comma at the very end still yields one more, empty piece, and an empty text
    // yields one too. After the last piece `start` is past the size, which ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        const int tile = parseNumber<int>(trimmed(text.substr(start, end - start))).value_or(-1);
        if (tile < 0 || tile > lastTileOf(grid)) {
            throw FormatError("cell " + std::to_string(tiles.size() + 1) + " of a layer names no tile");
        }
        tiles.push_back(tile);
        start = end + 1;
    }
    // The product is at most 4096 * 4096, which fits an `int`.
    if (std::ssize(tiles) != grid.columns * grid.rows) throw FormatError("a layer is not of the map's size");
    return tiles;
}

TileGrid readGrid(const XmlElement& root, const std::string& resourcePath, const TexturesByKey& textures) {
    if (root.name != "tilemap") throw FormatError("the root is not <tilemap>");
    TileGrid grid;
    grid.columns = readNumber(root, "columns", 1);
    grid.rows = readNumber(root, "rows", 1);
    grid.tileWidth = readNumber(root, "tileWidth", 1);
    grid.tileHeight = readNumber(root, "tileHeight", 1);
    for (const XmlElement& child : root.children) {
        if (child.name == "tileset") {
            // The set is read in full before it is added, so `lastTileOf` still sees only the
            // earlier ones.
            grid.sets.push_back(readTileSet(child, findTexture(child, resourcePath, textures), grid));
        } else if (child.name == "layer") {
            grid.layers.push_back(readLayer(child.text, grid));
        }
    }
    return grid;
}

}  // namespace

std::optional<TileGrid> TileGrid::fromXml(std::string_view document, const std::string& resourcePath,
                                          const TexturesByKey& textures, std::string_view source) {
    const auto root = parseXmlTree(document, source);
    if (!root) return std::nullopt;
    try {
        return readGrid(*root, resourcePath, textures);
    } catch (const FormatError& error) {
        logError("Cannot load the tile map %s: %s", std::string(source).c_str(), error.what());
        return std::nullopt;
    }
}

}  // namespace engine
