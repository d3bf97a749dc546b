/*
 * Translates page settings into OpenGL's numbers and puts textures on pages: the loader asks the
 * cache for the image, and the page then applies its filters and wraps to that texture and copies
 * its size.
 */
#include "engine/skeleton/AtlasPage.h"

#include <GLES2/gl2.h>

#include "engine/render/TextureCache.h"

namespace engine {

unsigned toGl(PageWrap wrap) {
    switch (wrap) {
        case PageWrap::MirroredRepeat: return GL_MIRRORED_REPEAT;
        // Shares the result after the switch with any number that is no enumerator.
        case PageWrap::ClampToEdge: break;
        case PageWrap::Repeat: return GL_REPEAT;
    }
    return GL_CLAMP_TO_EDGE;
}

unsigned toGl(PageFilter filter) {
    switch (filter) {
        case PageFilter::Nearest: return GL_NEAREST;
        case PageFilter::Linear: break;
        case PageFilter::MipmapNearestNearest: return GL_NEAREST_MIPMAP_NEAREST;
        case PageFilter::MipmapLinearNearest: return GL_LINEAR_MIPMAP_NEAREST;
        case PageFilter::MipmapNearestLinear: return GL_NEAREST_MIPMAP_LINEAR;
        // Plain `Mipmap` means the smoothest kind, linear both within and between levels.
        case PageFilter::Mipmap:
        case PageFilter::MipmapLinearLinear: return GL_LINEAR_MIPMAP_LINEAR;
    }
    return GL_LINEAR;
}

void AtlasPage::setTexture(Texture& image, const TextureParameters& parameters) {
    image.setParameters(parameters);
    texture = &image;
    width = image.width();
    height = image.height();
}

void AtlasPageLoader::load(AtlasPage& page, const std::string& path) const {
    Texture* texture = TextureCache::shared().load(path);
    // The page stays as it was, and the atlas goes on to its next page.
    if (!texture) return;
    page.setTexture(*texture,
                    {toGl(page.minFilter), toGl(page.magFilter), toGl(page.uWrap), toGl(page.vWrap)});
}

}  // namespace engine
