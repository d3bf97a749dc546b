#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/render/Texture.h"

namespace engine {

/// Textures by key; it holds one reference to each. A file's key is its full path, and wherever a key is
/// asked for, an asset's relative path will do.
class TextureCache : public Service<TextureCache> {
public:
    /// The file's texture, decoded now unless it is cached. Null, with one log line, when that fails.
    Texture* load(const std::string& path);

    /// The texture under this key, made from the image unless there is one. Null when that fails.
    Texture* add(const Image& image, const std::string& key);

    Texture* find(const std::string& key) const;
    void remove(const std::string& key);
    void remove(const Texture* texture);

private:
    std::unordered_map<std::string, RefPtr<Texture>> _textures;
};

}  // namespace engine
