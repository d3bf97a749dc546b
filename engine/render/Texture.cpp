/*
 * Creates GL textures, sets how they are sampled within what the driver can do, and counts their
 * bytes. Both factories check the size, upload the pixels and then set default parameters. A
 * texture holds only a weak pointer to the renderer's batch: while that can be locked, GL calls on
 * the texture are made, and the batch is told to flush before the texture changes or goes away.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <bit>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/QuadBatch.h"

namespace engine {
namespace {

size_t gLiveBytes = 0;

bool canRepeatAndMipMap(unsigned width, unsigned height) {
    if (std::has_single_bit(width) && std::has_single_bit(height)) return true;
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // OpenGL ES 2 needs this extension to repeat or mip-map a texture with a side that is no power
    // of two.
    return extensions && std::strstr(extensions, "GL_OES_texture_npot");
}

bool usesMipMaps(unsigned filter) {
    // The four mip-map filters have consecutive values, so a range check finds them.
    return filter >= GL_NEAREST_MIPMAP_NEAREST && filter <= GL_LINEAR_MIPMAP_LINEAR;
}

GLint withoutMipMaps(unsigned filter) {
    // Keeps the filtering within a level: GL_NEAREST_MIPMAP_LINEAR becomes GL_NEAREST. An unknown
    // value becomes GL_LINEAR.
    const bool nearest =
        filter == GL_NEAREST || filter == GL_NEAREST_MIPMAP_NEAREST || filter == GL_NEAREST_MIPMAP_LINEAR;
    return nearest ? GL_NEAREST : GL_LINEAR;
}

GLint usableWrap(unsigned wrap, bool canRepeat) {
    const bool repeats = wrap == GL_REPEAT || wrap == GL_MIRRORED_REPEAT;
    return repeats && canRepeat ? static_cast<GLint>(wrap) : GL_CLAMP_TO_EDGE;
}

}  // namespace

RefPtr<Texture> Texture::fromImage(const Image& image) {
    if (!isUsableSize(image.width(), image.height())) return nullptr;
    auto texture = RefPtr<Texture>::adopt(new Texture(image.width(), image.height(), image.isOpaque()));
    glBindTexture(GL_TEXTURE_2D, texture->_glName);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    // Returning from here destroys the texture, which frees its name and takes its bytes off the
    // total.
    if (glGetError() == GL_OUT_OF_MEMORY) {
        logError("Cannot make a texture of %dx%d pixels: there is no memory", image.width(), image.height());
        return nullptr;
    }
    // GL's own default filter expects mip-maps, and a texture without them would sample as black.
    texture->setParameters({});
    return texture;
}

RefPtr<Texture> Texture::fromSize(int width, int height) {
    // Checked before the buffer is made, so a negative or huge size never reaches the allocation.
    if (!isUsableSize(width, height)) return nullptr;
    return fromImage(Image(width, height, Bytes(static_cast<size_t>(width) * height * 4)));
}

Texture::Texture(int width, int height, bool opaque)
    : _batch(Renderer::shared()._batch), _width(width), _height(height), _opaque(opaque) {
    glGenTextures(1, &_glName);
    gLiveBytes += byteCount();
}

Texture::~Texture() {
    gLiveBytes -= byteCount();
    // After its engine, the context may be gone, or the name may be another texture's.
    if (const auto batch = _batch.lock()) {
        // Flushing comes before the deletion, while waiting quads can still be drawn with this
        // name.
        batch->flushIfUsing(this);
        glDeleteTextures(1, &_glName);
    }
}

int Texture::maxSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

size_t Texture::liveBytes() {
    return gLiveBytes;
}

void Texture::setParameters(const TextureParameters& parameters) {
    const auto batch = _batch.lock();
    if (!batch) return;
    // Quads that are already waiting must be drawn with the old parameters.
    batch->flushIfUsing(this);
    glBindTexture(GL_TEXTURE_2D, _glName);

    const bool unrestricted = canRepeatAndMipMap(_width, _height);
    const bool mipMapped = unrestricted && usesMipMaps(parameters.minFilter);
    if (mipMapped) generateMipMaps();
    glTexParameteri(
        GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
        mipMapped ? static_cast<GLint>(parameters.minFilter) : withoutMipMaps(parameters.minFilter));
    // Magnification has no mip-map filters; GL takes only nearest or linear here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, withoutMipMaps(parameters.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, usableWrap(parameters.wrapS, unrestricted));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, usableWrap(parameters.wrapT, unrestricted));
}

bool Texture::isUsableSize(int width, int height) {
    const int limit = maxSize();
    if (width > 0 && height > 0 && width <= limit && height <= limit) return true;
    logError("Cannot make a texture of %dx%d pixels: a side takes 1 to %d", width, height, limit);
    return false;
}

void Texture::generateMipMaps() {
    glGenerateMipmap(GL_TEXTURE_2D);
    // The old count comes off before the flag changes, so a second call does not count the
    // mip-maps twice.
    gLiveBytes -= byteCount();
    _hasMipMaps = true;
    gLiveBytes += byteCount();
}

size_t Texture::byteCount() const {
    const size_t fullSize = static_cast<size_t>(_width) * _height * 4;
    // Each level takes about a quarter of the one before, which adds up to a third: 256x256 pixels
    // take 262144 bytes plus 87381.
    return _hasMipMaps ? fullSize + fullSize / 3 : fullSize;
}

}  // namespace engine
