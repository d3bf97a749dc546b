#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Texture loaders rely on these numbers.
enum class PageFilter {
    Nearest = 1,
    Linear = 2,
    Mipmap = 3,
    MipmapNearestNearest = 4,
    MipmapLinearNearest = 5,
    MipmapNearestLinear = 6,
    MipmapLinearLinear = 7,
};
enum class PageWrap { MirroredRepeat = 0, ClampToEdge = 1, Repeat = 2 };

// OpenGL's values for them.
unsigned toGl(PageFilter filter);
unsigned toGl(PageWrap wrap);

/// One image of an atlas.
struct AtlasPage {
    /// As the atlas writes it, relative to the atlas's folder.
    std::string fileName;
    PageFilter minFilter = PageFilter::Linear;
    PageFilter magFilter = PageFilter::Linear;
    PageWrap uWrap = PageWrap::ClampToEdge;
    PageWrap vWrap = PageWrap::ClampToEdge;

    // Filled in by the loader. What lies on a page without a texture is not drawn.
    RefPtr<Texture> texture;
    int width = 0;
    int height = 0;

    void setTexture(Texture& image, const TextureParameters& parameters);
};

/// Gives pages their textures. This one takes them from the `TextureCache`.
class AtlasPageLoader {
public:
    virtual ~AtlasPageLoader() = default;

    /// Sets the page's texture and its size in pixels, or leaves the page as it is when there is no image.
    /// `path` is the atlas's folder joined with the page's file name.
    virtual void load(AtlasPage& page, const std::string& path) const;
};

}  // namespace engine
