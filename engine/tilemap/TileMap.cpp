/*
 * Draws a tile grid as textured quads, limited to the cells in view. Each drawing maps the visible
 * area back into the map's own space, turns it into spans of columns and rows, and goes through
 * the layers from back to front. Within a layer, each tile set gets a pass over the same cells and
 * draws only the tiles it holds.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

TileMap* TileMap::fromXml(std::string_view document, const std::string& resourcePath,
                          const TexturesByKey& textures, std::string_view source) {
    auto grid = TileGrid::fromXml(document, resourcePath, textures, source);
    return grid ? makeAuto<TileMap>(std::move(*grid)) : nullptr;
}

TileMap::TileMap(TileGrid grid) : _grid(std::move(grid)) {
    setContentSize({static_cast<float>(_grid.columns * _grid.tileWidth),
                    static_cast<float>(_grid.rows * _grid.tileHeight)});
}

void TileMap::draw(Renderer& renderer, const Transform& toWorld, bool) {
    const Rect seen = transformRect(inverted(toWorld), renderer.visibleArea());
    const Span columns = cellsTouching(seen.x, seen.maxX(), _grid.tileWidth, _grid.columns);
    const Span rows = cellsTouching(seen.y, seen.maxY(), _grid.tileHeight, _grid.rows);
    for (const std::vector<int>& layer : _grid.layers) {
        // A layer's tiles never overlap, so they can go set by set, which makes one batch of each.
        for (const TileSet& set : _grid.sets) drawTiles(renderer, toWorld, layer, set, columns, rows);
    }
}

// The span excludes its end. From 35 to 100 with cells of 16 and a count of 5, it runs from 2 to
// 5, as 7 is cut to the count. An area wholly to one side gives equal ends, so nothing is drawn.
TileMap::Span TileMap::cellsTouching(float from, float to, int cellLength, int cellCount) {
    // Not a number would pass through the clamp, and casting it to `int` is undefined.
    if (!std::isfinite(from) || !std::isfinite(to)) return {};
    const auto onGrid = [&](float cell) { return static_cast<int>(std::clamp<float>(cell, 0, cellCount)); };
    return {onGrid(std::floor(from / cellLength)), onGrid(std::ceil(to / cellLength))};
}

void TileMap::drawTiles(Renderer& renderer, const Transform& toWorld, const std::vector<int>& layer,
                        const TileSet& set, Span columns, Span rows) const {
    const Size cell{static_cast<float>(_grid.tileWidth), static_cast<float>(_grid.tileHeight)};
    for (int row = rows.first; row < rows.end; ++row) {
        for (int column = columns.first; column < columns.end; ++column) {
            // Rows count up from y = 0 here, but a layer begins with its top row. With 3 rows of 4
            // columns, row 0 and column 1 is entry 9.
            const int tile = layer[(_grid.rows - 1 - row) * _grid.columns + column];
            if (!set.holds(tile)) continue;
            // Corners are whole numbers, so neighbours share them exactly and no pixel falls between.
            const Rect area = Rect::from(Vec2(column, row) * cell.toVec2(), cell);
            renderer.drawQuad(set.texture, makeQuad(area, textureAreaOf(tile, set), displayedColor()),
                              toWorld);
        }
    }
}

// The result is in fractions of the image. With tiles of 16, margin 2, spacing 2 and 5 columns,
// index 7 is at column 2, row 1, so its corner is at pixel (38, 20); unpadded, the area starts at
// (38.5, 20.5) and is 15 wide.
Rect TileMap::textureAreaOf(int tile, const TileSet& set) const {
    // Staying between the centres of a tile's outermost pixels keeps its neighbours out of the filter.
    const float inset = set.padded ? 0 : 0.5f;
    const int index = tile - set.firstTile;
    const Vec2 tileSize(_grid.tileWidth, _grid.tileHeight);
    const Vec2 place(index % set.columns, index / set.columns);
    const Vec2 corner = Vec2(set.margin) + place * (tileSize + Vec2(set.spacing));
    const Vec2 origin = (corner + inset) / set.texture->size().toVec2();
    const Vec2 extent = (tileSize - 2 * inset) / set.texture->size().toVec2();
    return {origin.x, origin.y, extent.x, extent.y};
}

}  // namespace engine
