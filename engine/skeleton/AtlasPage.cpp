#include "engine/skeleton/AtlasPage.h"

#include <GLES2/gl2.h>

#include "engine/render/TextureCache.h"

namespace engine {
namespace {

unsigned toGl(PageFilter filter) {
    switch (filter) {
        case PageFilter::Nearest: return GL_NEAREST;
        case PageFilter::Linear: break;
        case PageFilter::MipmapNearestNearest: return GL_NEAREST_MIPMAP_NEAREST;
        case PageFilter::MipmapLinearNearest: return GL_LINEAR_MIPMAP_NEAREST;
        case PageFilter::MipmapNearestLinear: return GL_NEAREST_MIPMAP_LINEAR;
        case PageFilter::Mipmap:
        case PageFilter::MipmapLinearLinear: return GL_LINEAR_MIPMAP_LINEAR;
    }
    return GL_LINEAR;
}

unsigned toGl(PageWrap wrap) {
    switch (wrap) {
        case PageWrap::MirroredRepeat: return GL_MIRRORED_REPEAT;
        case PageWrap::ClampToEdge: break;
        case PageWrap::Repeat: return GL_REPEAT;
    }
    return GL_CLAMP_TO_EDGE;
}

}  // namespace

void AtlasPageLoader::load(AtlasPage& page, const std::string& path) const {
    Texture* texture = TextureCache::shared().load(path);
    if (!texture) return;
    texture->setParameters({toGl(page.minFilter), toGl(page.magFilter), toGl(page.uWrap), toGl(page.vWrap)});
    page.texture = texture;
    page.width = texture->width();
    page.height = texture->height();
}

}  // namespace engine
