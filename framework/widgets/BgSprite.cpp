/*
 * Creates background sprites from cropped textures that are cached under their file name. A file
 * is loaded and cropped when the cache has no texture for it, and a failed load adds nothing, so
 * the next call tries again.
 */
#include "framework/widgets/BgSprite.h"

#include "engine/render/TextureCache.h"
#include "framework/widgets/BgImage.h"

namespace qelvar {
namespace {

engine::Texture* croppedTexture(const std::string& fileName) {
    auto& cache = engine::TextureCache::shared();
    // A texture that is already cached under this name is used as it is, whoever added it.
    if (engine::Texture* cached = cache.find(fileName)) return cached;
    BgImage image;
    return image.initWithImageFile(fileName) ? cache.add(image, fileName) : nullptr;
}

}  // namespace

BgSprite* BgSprite::create(const std::string& fileName) {
    engine::Texture* texture = croppedTexture(fileName);
    return texture ? engine::makeAuto<BgSprite>(texture) : nullptr;
}

}  // namespace qelvar
