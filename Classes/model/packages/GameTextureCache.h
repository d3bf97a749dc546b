#pragma once

#include <string>

#include "engine/tilemap/TileGrid.h"

/// Holds the textures of the level that is loaded. The key of an image under "spine/" or "tmx/" is "/"
/// followed by its path in the package; that of a sprite sheet's texture is its path alone. Engine thread
/// only.
class GameTextureCache {
public:
    static GameTextureCache& shared();

    /// Null when there is none.
    engine::Texture* getTexture(const std::string& key) const;
    const engine::TexturesByKey& getTextures() const { return _textures; }

    /// Takes the place of any texture under that key.
    void insertTexture(const std::string& key, engine::Texture* texture) { _textures[key] = texture; }
    void clearTextures() { _textures.clear(); }

private:
    engine::TexturesByKey _textures;
};
