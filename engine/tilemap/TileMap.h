#pragma once

#include "engine/scene/Node.h"
#include "engine/tilemap/TileGrid.h"

namespace engine {

/// Layers of tiles on a grid, one point to each pixel of a tile, placed by its bottom left corner. Drawing
/// costs only the tiles that can be seen. It holds the textures that it uses.
class TileMap : public Node {
public:
    /// An image's texture is looked up under `resourcePath`, "/" and its name. Null, with one log line that
    /// names `source`, for a bad document or a missing texture.
    static TileMap* fromXml(std::string_view document, const std::string& resourcePath,
                            const TexturesByKey& textures, std::string_view source);

    explicit TileMap(TileGrid grid);

protected:
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    /// From `first` up to, but without, `end`.
    struct Span {
        int first = 0;
        int end = 0;
    };

    static Span cellsTouching(float from, float to, int cellLength, int cellCount);

    /// Rows count upwards here.
    void drawTiles(Renderer& renderer, const Transform& toWorld, const std::vector<int>& layer,
                   const TileSet& set, Span columns, Span rows) const;
    Rect textureAreaOf(int tile, const TileSet& set) const;

    const TileGrid _grid;
};

}  // namespace engine
