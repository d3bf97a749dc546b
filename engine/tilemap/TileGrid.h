#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

using TexturesByKey = std::unordered_map<std::string, RefPtr<Texture>>;

/// One image, cut into tiles that are numbered in reading order.
struct TileSet {
    RefPtr<Texture> texture;
    int firstTile = 0;
    int tileCount = 0;
    int columns = 0;
    // In pixels of the image.
    int margin = 0;
    int spacing = 0;
    /// Whether the pixels around each tile carry on its picture, so that filtering may reach them.
    bool padded = false;

    bool holds(int tile) const { return tile >= firstTile && tile - firstTile < tileCount; }
};

/// What a tile map's document says; docs/formats/tile-maps.md describes it.
struct TileGrid {
    /// Nothing, with one log line that names `source`, for a bad document or a missing texture.
    static std::optional<TileGrid> fromXml(std::string_view document, const std::string& resourcePath,
                                           const TexturesByKey& textures, std::string_view source);

    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<TileSet> sets;
    /// Back to front. Each has a tile number for every cell, in reading order; 0 is an empty cell.
    std::vector<std::vector<int>> layers;
};

}  // namespace engine
