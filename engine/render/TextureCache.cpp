/*
 * Decodes image files into textures and keeps one for each key. Lookups, insertions and removals
 * by key all go through `fullKey`, so a relative path and its full path reach the same entry.
 */
#include "engine/render/TextureCache.h"

#include "engine/io/Files.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

std::string fullKey(const std::string& key) {
    if (key.starts_with('/')) return key;
    const std::string path = Files::shared().fullPath(key);
    // A key that resolves to no file is used as it stands, so an image need not come from a file.
    return path.empty() ? key : path;
}

}  // namespace

Texture* TextureCache::load(const std::string& path) {
    if (Texture* cached = find(path)) return cached;
    Image image;
    return image.initWithImageFile(path) ? add(image, path) : nullptr;
}

Texture* TextureCache::add(const Image& image, const std::string& key) {
    if (Texture* cached = find(key)) return cached;
    const RefPtr<Texture> texture = Texture::fromImage(image);
    // The map's own reference keeps the texture alive once the local one ends.
    if (texture) _textures.emplace(fullKey(key), texture);
    return texture;
}

Texture* TextureCache::find(const std::string& key) const {
    const auto entry = _textures.find(fullKey(key));
    return entry == _textures.end() ? nullptr : entry->second.get();
}

void TextureCache::remove(const std::string& key) {
    _textures.erase(fullKey(key));
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

}  // namespace engine
