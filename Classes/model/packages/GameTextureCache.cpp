/*
 * Looks up the loaded level's textures by key.
 */
#include "Classes/model/packages/GameTextureCache.h"

#include "engine/core/Singleton.h"

GameTextureCache& GameTextureCache::shared() {
    return engine::singleton<GameTextureCache>();
}

engine::Texture* GameTextureCache::getTexture(const std::string& key) const {
    // Uses find because operator[] would add a null entry for each unknown key.
    const auto entry = _textures.find(key);
    return entry == _textures.end() ? nullptr : entry->second.get();
}
