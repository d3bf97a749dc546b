// Reads each input as a tile map, as a level's background is read, and draws it once. Every image that the
// document names gets a texture, so that a map is refused for what it says and not for what it lacks.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/tilemap/TileMap.h"
#include "tests/fuzz/support/FuzzEngine.h"

namespace {

constexpr char kResourcePath[] = "/tmx";
constexpr int kTextureSide = 512;
/// Textures kept for the names seen; past this many they are all let go.
constexpr size_t kMostTextures = 16;

/// The values of every `image` attribute, quoted either way.
std::vector<std::string> imageNames(std::string_view document) {
    constexpr std::string_view kAttribute = "image=";
    std::vector<std::string> names;
    for (size_t at = document.find(kAttribute); at != std::string_view::npos;
         at = document.find(kAttribute, at)) {
        at += kAttribute.size();
        if (at >= document.size() || (document[at] != '"' && document[at] != '\'')) continue;
        const size_t end = document.find(document[at], at + 1);
        if (end == std::string_view::npos) break;
        names.emplace_back(document.substr(at + 1, end - at - 1));
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEngine& engine = fuzz::FuzzEngine::shared();
    static engine::TexturesByKey textures;
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    for (const std::string& name : imageNames(document)) {
        const std::string key = std::string(kResourcePath) + "/" + name;
        if (textures.contains(key)) continue;
        if (textures.size() >= kMostTextures) textures.clear();
        textures[key] = engine::Texture::fromSize(kTextureSide, kTextureSide);
    }

    engine::TileMap* map = engine::TileMap::fromXml(document, kResourcePath, textures, "map.xml");
    if (!map) return 0;
    engine.scene().addChild(map);
    engine.runFrame();
    map->removeFromParent();
    return 0;
}
