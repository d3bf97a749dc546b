/*
 * Finds a texture for each atlas page and applies the page's filter and wrap settings to it.
 */
#include "Classes/model/packages/CustomTextureLoader.h"

#include "Classes/model/packages/GameTextureCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

Texture* findPageTexture(const std::string& path) {
    // Both caches are searched with a leading slash, the file is loaded without it: "spine/a.png"
    // is looked up as "/spine/a.png".
    const std::string key = '/' + path;
    if (Texture* texture = GameTextureCache::shared().getTexture(key)) return texture;
    if (Texture* texture = TextureCache::shared().find(key)) return texture;
    return TextureCache::shared().load(path);
}

}  // namespace

void CustomTextureLoader::load(AtlasPage& page, const std::string& path) const {
    Texture* texture = findPageTexture(path);
    // The page is left as it was when no texture can be found or loaded.
    if (!texture) return;
    page.setTexture(*texture,
                    {filter(page.minFilter), filter(page.magFilter), wrap(page.uWrap), wrap(page.vWrap)});
}

unsigned filter(PageFilter textureFilter) {
    return toGl(textureFilter);
}

unsigned wrap(PageWrap textureWrap) {
    return toGl(textureWrap == PageWrap::ClampToEdge ? PageWrap::ClampToEdge : PageWrap::Repeat);
}
